/*
 * Holds the fixed table of interface languages and ties it to the localization facility.
 * LoadTranslations turns the table into language codes and file names to load; Apply maps a saved
 * language to its code and reads back the one in force. Translations have to be loaded before a
 * language is applied, which is the order Loader::Startup keeps.
 */
#include "game/app/Languages.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"

namespace Languages {

// Built on the first call and never changed, so the pointers that Find returns into it stay valid.
const std::vector<LanguageInfo>& Shipped() {
    static const std::vector<LanguageInfo> languages = {
        {SystemLanguage::English, "en", "English", "English"},
        {SystemLanguage::French, "fr", "French", "Français"},
        {SystemLanguage::German, "de", "German", "Deutsch"},
        {SystemLanguage::Spanish, "es", "Spanish", "Español"},
        {SystemLanguage::Italian, "it", "Italian", "Italiano"},
        {SystemLanguage::Portuguese, "pt", "Portuguese", "Português"},
        {SystemLanguage::Dutch, "nl", "Dutch", "Nederlands"},
        {SystemLanguage::Polish, "pl", "Polish", "Polski"},
        {SystemLanguage::Russian, "ru", "Russian", "Русский"},
    };
    return languages;
}

const LanguageInfo* Find(SystemLanguage language) {
    auto it = std::ranges::find(Shipped(), language, &LanguageInfo::language);
    return it == Shipped().end() ? nullptr : &*it;
}

// The code must match exactly, including case: "fr" is found, "FR" gives null.
const LanguageInfo* Find(const std::string& code) {
    auto it = std::ranges::find(Shipped(), code, &LanguageInfo::code);
    return it == Shipped().end() ? nullptr : &*it;
}

void LoadTranslations() {
    std::vector<engine::Localization::Language> configured;
    // French becomes the pair "fr" and "fr.po"; English is listed without a file.
    for (const LanguageInfo& info : Shipped())
        configured.push_back({info.code, info.language == SystemLanguage::English ? "" : info.code + ".po"});
    const auto folder = engine::Files::FindContent("locale").value_or("locale");
    engine::Localization::Load(folder, configured);
}

// A language that is not shipped leaves the current one unchanged. The result is read back from
// the facility, not copied from the request, so the caller sees what really applies; a current
// code outside the table counts as English.
SystemLanguage Apply(SystemLanguage language) {
    if (const LanguageInfo* info = Find(language)) engine::Localization::SetCurrentLanguage(info->code);
    const LanguageInfo* current = Find(engine::Localization::CurrentLanguage());
    return current ? current->language : SystemLanguage::English;
}

}  // namespace Languages
