#pragma once
// The interface languages the game ships, in the order the language list shows them: the
// saved language code, the ISO code the localization facility knows, the name from the
// language-code table (the button's label) and the language's own name for itself.
#include <optional>
#include <string>
#include <vector>

#include "game/app/GameData.h"

struct LanguageInfo {
    SystemLanguage language;
    std::string code;      // ISO 639-1
    std::string name;      // "French"
    std::string nativeName;  // "Français"
};

namespace Languages {
const std::vector<LanguageInfo>& Shipped();
const LanguageInfo* Find(SystemLanguage language);
const LanguageInfo* Find(const std::string& code);
// Reads the translation files from the content's locale folder (a log line for each that
// cannot be read, its language left out).
void LoadTranslations();
// Makes `language` the interface language when it is available; returns the language in force.
SystemLanguage Apply(SystemLanguage language);
}  // namespace Languages
