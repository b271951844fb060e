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

    // Whether the language's file has this text (English has every text).
    static bool HasTranslation(const std::string& english, const std::string& code);

    static Event<>& languageChanged();
};

// Shorthand for the game's texts.
inline std::string Tr(const std::string& english) { return Localization::Translate(english); }

}  // namespace engine
