/*
 * Keeps all language data in one static state that Load fills, SetCurrentLanguage switches and
 * Translate reads. Before the first Load, English alone is available. A language without an entry
 * in the translation map shows the English texts silently; the log line for a missing text is only
 * for languages that have a file.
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
    // A second Load replaces everything from the first, and missing texts are reported afresh for
    // the new files. Subscribers to the change event stay.
    s.available.clear();
    s.translations.clear();
    s.reportedMissing.clear();
    for (const Language& language : configured) {
        // A language without a file is listed but gets no translations entry, so Translate returns
        // its input for it.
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
    // English is put first if the configuration omits it: "fr", "de" becomes "en", "fr", "de". The
    // next line relies on this, as the current language must be an available one.
    if (!IsAvailable(kEnglish)) s.available.insert(s.available.begin(), kEnglish);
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
    // Set before the event is raised, so that a handler calling Translate already gets the new
    // language.
    s.current = code;
    s.changed.Invoke();
    return true;
}

const std::string& Localization::CurrentLanguage() { return S().current; }

std::string Localization::Translate(const std::string& english) { return Translate(english, S().current); }

std::string Localization::Translate(const std::string& english, const std::string& code) {
    State& s = S();
    auto language = s.translations.find(code);
    // In a gettext file the empty source text is the key of the header entry, so an empty text is
    // returned without a lookup.
    if (language == s.translations.end() || english.empty()) return english;
    if (auto it = language->second.translations.find(english); it != language->second.translations.end())
        return it->second;
    // The insertion succeeds only the first time for a language and text, which keeps a label
    // translated again and again from filling the log.
    if (s.reportedMissing.emplace(code, english).second)
        Log::Info("Localization: no " + code + " text for \"" + english + "\"; showing the English one");
    return english;
}

bool Localization::HasTranslation(const std::string& english, const std::string& code) {
    // Answered before the lookup, because English has no entry in the map and would otherwise seem
    // to lack every text.
    if (code == kEnglish) return true;
    auto language = S().translations.find(code);
    return language != S().translations.end() && language->second.translations.contains(english);
}

Event<>& Localization::languageChanged() { return S().changed; }

}  // namespace engine
