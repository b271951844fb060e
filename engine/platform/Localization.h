#pragma once
// The interface language: the languages available in their configured order, the current
// one, and the translation of every English text into it. English is the source language (the
// texts themselves); every other language is one gettext PO file. A text missing from a
// translation shows the English one and a file that cannot be read leaves its language out,
// each with a log line. Labels follow the current language through `languageChanged`.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

#define N_(english) english

namespace engine {

class Localization {
public:
    struct Language {
        std::string code;      // ISO 639-1: "en", "fr"
        std::string fileName;  // in the folder given to Load; empty for English
    };

    // Reads the translations of `configured` from `folder`; the languages whose file reads
    // make the available list, in that order. The current language becomes English.
    static void Load(const std::filesystem::path& folder, const std::vector<Language>& configured);
    static const std::vector<std::string>& AvailableLanguages();  // codes
    static bool IsAvailable(const std::string& code);

    // False (logged) and no change when the language is not available; raises languageChanged
    // when it changes.
    static bool SetCurrentLanguage(const std::string& code);
    static const std::string& CurrentLanguage();

    // The English text in the current language.
    static std::string Translate(const std::string& english);
    // The same in a given language (English when that language is not available).
    static std::string Translate(const std::string& english, const std::string& code);

    // The form of a count: `singular` or `plural` (English) in the current language, in the
    // form its rule gives `count`.
    static std::string TranslatePlural(const std::string& singular, const std::string& plural, long long count);
    static std::string TranslatePlural(const std::string& singular, const std::string& plural, long long count,
                                       const std::string& code);
    // Which of a language's plural forms `count` takes, as its PO file's Plural-Forms header
    // orders them: English, German, Spanish, Italian, Dutch, Portuguese: one, other; French:
    // 0 and 1, other; Russian: one (1, 21, 101), few (2-4, 22-24), many (0, 5-20, 25...);
    // Polish: one (1 only), few (2-4, 22-24), many.
    static int PluralForm(const std::string& code, long long count);

    // Whether the language's file has this text (English has every text).
    static bool HasTranslation(const std::string& english, const std::string& code);

    static Event<>& languageChanged();
};

// Shorthand for the game's texts. A text translated later, where it is shown, is marked with
// N_ where it is written; scripts/update-translations.sh extracts Tr, TrN and N_.
inline std::string Tr(const std::string& english) { return Localization::Translate(english); }
inline std::string TrN(const std::string& singular, const std::string& plural, long long count) {
    return Localization::TranslatePlural(singular, plural, count);
}

// A translated sentence with its values put in: {0} is the first, {1} the second; a
// placeholder without a value stays as it is written.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);

}  // namespace engine
