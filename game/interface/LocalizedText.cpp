/*
 * Translates the English text onto the label and remembers for which language, so that OnEnable
 * can tell whether a change was missed.
 */
#include "game/interface/LocalizedText.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

void LocalizedText::SetEnglish(std::string english) {
    // The English text is kept apart from the label, so each language change translates from the
    // source and not from an earlier translation.
    _english = std::move(english);
    Apply();
}

void LocalizedText::OnEnable() {
    _token = engine::Localization::languageChanged().Subscribe([this] { Apply(); });
    if (_appliedLanguage != engine::Localization::CurrentLanguage()) Apply();
}

void LocalizedText::OnDisable() { engine::Localization::languageChanged().Unsubscribe(_token); }

void LocalizedText::Apply() {
    _appliedLanguage = engine::Localization::CurrentLanguage();
    if (auto* label = GetComponent<engine::Text>()) label->SetText(engine::Localization::Translate(_english));
}
