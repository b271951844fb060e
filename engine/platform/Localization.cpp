/*
 * Keeps the interface language and its texts in one process-wide State that the static methods
 * share. Load fills it from PO files and resets the language to English; SetCurrentLanguage then
 * picks another and raises the event. Lookups use the English text as the key and fall back to
 * English when there is no entry, so a caller has something to show either way.
 */
#include "engine/platform/Localization.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/PoFile.h"

namespace engine {
namespace {

constexpr const char* kEnglish = "en";

struct State {
    // Holds English from the start, so lookups and the language list work before Load is called.
    std::vector<std::string> available{kEnglish};
    std::map<std::string, PoFile, std::less<>> translations;  // by code; none for English
    std::string current = kEnglish;
    std::set<std::pair<std::string, std::string>> reportedMissing;  // (code, text), logged once
    Event<> changed;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Localization::Load(const std::filesystem::path& folder, const std::vector<Language>& configured) {
    State& s = S();
    s.available.clear();
    s.translations.clear();
    s.reportedMissing.clear();
    for (const Language& language : configured) {
        // A language without a file is listed but gets no entry in translations, which makes
        // lookups return the source text without a log line.
        if (language.fileName.empty()) {
            s.available.push_back(language.code);
            continue;
        }
        std::string error;
        std::optional<PoFile> po = PoFile::Read(folder / language.fileName, error);
        if (!po) {
            Log::Error("Localization: " + language.code + " is left out: " + error);
            continue;
        }
        s.available.push_back(language.code);
        s.translations[language.code] = std::move(*po);
    }
    // The current language set next must be in the list, so English goes in front when the
    // configuration lacks it.
    if (!IsAvailable(kEnglish)) s.available.insert(s.available.begin(), kEnglish);
    // languageChanged is not raised here, even if another language was current.
    s.current = kEnglish;
}

const std::vector<std::string>& Localization::AvailableLanguages() { return S().available; }

bool Localization::IsAvailable(const std::string& code) {
    return std::ranges::find(S().available, code) != S().available.end();
}

bool Localization::SetCurrentLanguage(const std::string& code) {
    State& s = S();
    if (!IsAvailable(code)) {
        Log::Error("Localization: the language '" + code + "' is not available; staying with " + s.current);
        return false;
    }
    if (code == s.current) return true;
    s.current = code;
    // Raised after current is set, so that handlers calling Tr already get the new language.
    s.changed.Invoke();
    return true;
}

const std::string& Localization::CurrentLanguage() { return S().current; }

std::string Localization::Translate(const std::string& english) { return Translate(english, S().current); }

std::string Localization::Translate(const std::string& english, const std::string& code) {
    State& s = S();
    auto language = s.translations.find(code);
    // gettext keeps a PO file's header under the empty msgid, so an empty text is returned without
    // being looked up.
    if (language == s.translations.end() || english.empty()) return english;
    if (auto it = language->second.translations.find(english); it != language->second.translations.end())
        return it->second;
    if (s.reportedMissing.emplace(code, english).second)
        Log::Info("Localization: no " + code + " text for \"" + english + "\"; showing the English one");
    return english;
}

std::string Localization::TranslatePlural(const std::string& singular, const std::string& plural, long long count) {
    return TranslatePlural(singular, plural, count, S().current);
}

std::string Localization::TranslatePlural(const std::string& singular, const std::string& plural, long long count,
                                          const std::string& code) {
    State& s = S();
    auto language = s.translations.find(code);
    // The fallback follows the English rule whatever the code is: a count of 0 is form 0 in
    // French, yet its English fallback is the plural.
    const std::string& english = PluralForm(kEnglish, count) == 0 ? singular : plural;
    if (language == s.translations.end() || singular.empty()) return english;
    if (auto it = language->second.plurals.find(singular); it != language->second.plurals.end()) {
        const auto form = static_cast<std::size_t>(PluralForm(code, count));
        // Covers an entry with fewer forms than the rule asks for: with two Russian forms, a count
        // of 5 needs index 2 and falls through to English.
        if (form < it->second.size()) return it->second[form];
    }
    if (s.reportedMissing.emplace(code, singular).second)
        Log::Info("Localization: no " + code + " plural forms for \"" + singular + "\"; showing the English one");
    return english;
}

int Localization::PluralForm(const std::string& code, long long count) {
    const long long n = count < 0 ? -count : count;
    const long long units = n % 10, tens = n % 100;
    // The tens test takes out 12 to 14: 22 has units 2 and tens 22, so it is few; 12 has tens 12,
    // so it is not.
    const bool few = units >= 2 && units <= 4 && (tens < 10 || tens >= 20);
    if (code == "ru") return units == 1 && tens != 11 ? 0 : few ? 1 : 2;
    // Form 0 is for exactly 1 here, so 21 gives 2, while the Russian rule above gives it 0.
    if (code == "pl") return n == 1 ? 0 : few ? 1 : 2;
    if (code == "fr") return n > 1 ? 1 : 0;
    return n == 1 ? 0 : 1;
}

bool Localization::HasTranslation(const std::string& english, const std::string& code) {
    if (code == kEnglish) return true;
    auto language = S().translations.find(code);
    // Looks among the single texts, not the plural entries, and logs nothing when the text is
    // absent.
    return language != S().translations.end() && language->second.translations.contains(english);
}

Event<>& Localization::languageChanged() { return S().changed; }

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length is tested before the later characters are read, so a { at the very end is
        // plain text. One digit is accepted, so {10} is copied as it stands.
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                                 pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '0') : 0;
        if (placeholder && index < values.size()) {
            // The value goes straight to the output and is not scanned again, so a value that
            // itself contains {1} stays literal.
            out += values[index];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace engine
