/*
 * Builds the language buttons in Awake and applies the one clicked. Each click handler carries its
 * language code to Choose, which switches the interface, records the language in GDManager and
 * closes the enclosing popup.
 */
#include "game/interface/LanguageChooser.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/Languages.h"
#include "game/interface/PopUp.h"

void LanguageChooser::Awake() {
    if (!scrollContent) return;
    for (const std::string& code : engine::Localization::AvailableLanguages()) {
        const LanguageInfo* info = Languages::Find(code);
        // A code without an entry in Languages has no names to show and gets no button.
        if (!info) continue;
        engine::Node* node = engine::Instantiate(buttonTemplate, scrollContent);
        if (!node) continue;
        node->SetName(info->name);
        if (auto* label = node->Find("Label")) label->GetComponent<engine::Text>()->SetText(info->name);
        if (auto* native = node->Find("Native")) native->GetComponent<engine::Text>()->SetText(info->nativeName);
        if (auto* button = node->GetComponent<engine::Button>())
            button->onClick.Subscribe([this, code] { Choose(code); });
    }
    // The list starts at its top; its height is what its rows ask, so it scrolls when they
    // do not fit.
    if (auto* rows = scrollContent->GetComponent<engine::LayoutGroup>())
        scrollContent->SetSizeDelta({scrollContent->SizeDelta().x, rows->Calculate(1).min});
}

void LanguageChooser::Choose(const std::string& code) {
    engine::Localization::SetCurrentLanguage(code);
    // The language is read back after the switch, so the recorded one is what Localization now
    // uses; one that Languages does not list is recorded as English.
    const LanguageInfo* current = Languages::Find(engine::Localization::CurrentLanguage());
    GDManager::Instance()->currentLanguage = current ? current->language : SystemLanguage::English;
    // Closing comes last, because code belongs to the click handler of a button inside this popup.
    if (PopUp* popup = GetNode()->GetComponentInParent<PopUp>()) popup->ClosePopup();
}
