/*
 * Writes the current language's own name on the label at each enabling and each language change.
 * The refresh on enabling catches changes made while it was disabled.
 */
#include "game/interface/CurrentLanguageLabel.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/app/Languages.h"

void CurrentLanguageLabel::OnEnable() {
    _token = engine::Localization::languageChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void CurrentLanguageLabel::OnDisable() { engine::Localization::languageChanged().Unsubscribe(_token); }

void CurrentLanguageLabel::Refresh() {
    const LanguageInfo* current = Languages::Find(engine::Localization::CurrentLanguage());
    // A language that Languages does not list leaves the label as it was.
    if (auto* label = GetComponent<engine::Text>(); label && current) label->SetText(current->nativeName);
}
