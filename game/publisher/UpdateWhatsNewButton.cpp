/*
 * Labels the button with the build version in development mode and destroys the node in any other.
 */
#include "game/publisher/UpdateWhatsNewButton.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MyDef.h"

void UpdateWhatsNewButton::Awake() {
    _whatsNewButton = GetNode()->GetComponent<engine::Button>();
    if (!MyDef::ENABLE_developmentMode) {
        GetNode()->Destroy();
        return;
    }
    if (!_whatsNewButton) return;
    // With version 1.2 the English pattern gives "v1.2 NEWS"; without a label nothing changes.
    if (auto* label = _whatsNewButton->GetNode()->GetComponentInChildren<engine::Text>(true))
        label->SetText(engine::FillIn(engine::Tr("v{0} NEWS"), {MyDef::appBuildVersion}));
}
