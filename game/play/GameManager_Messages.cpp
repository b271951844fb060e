// The game screen's short info messages: a panel fades in, stays, fades out and hides.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/play/GameManager.h"

// Both fades target the panel and start together, the fade-out delayed past the stay, so
// completing the panel at any moment leaves it hidden: a message that stays "for ever" ends
// the moment its panel is completed.
void GameManager::ShowInfoMessage(engine::Node* messagePanel, float stayDuration, const std::string* customText) {
    if (!messagePanel) {
        engine::Log::Error("[GameManager Error!] an info message without its panel");
        return;
    }
    auto* group = messagePanel->GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Error("[GameManager Error!] the message panel " + messagePanel->Name() + " has no opacity group");
        return;
    }
    if (customText)
        if (auto* label = messagePanel->GetComponentInChildren<engine::Text>(true)) label->SetText(*customText);

    engine::TweenRegistry::Current().Kill(static_cast<const void*>(messagePanel));
    group->SetAlpha(0);
    messagePanel->SetActive(true);
    engine::DOFade(group, 1, MESSAGE_APPEAR_DURATION)->SetTarget(messagePanel);
    engine::DOFade(group, 0, MESSAGE_FADEOUT_DURATION)
        ->SetDelay(MESSAGE_APPEAR_DURATION + stayDuration)
        ->SetTarget(messagePanel)
        ->OnComplete([messagePanel] { messagePanel->SetActive(false); });
}
