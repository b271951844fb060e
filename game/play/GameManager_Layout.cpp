// Spacing of the cards in crowded columns, and the one growth of the bottom panel.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"

void GameManager::UpdateColumnCardsDistances() {
    if (!cardsParent) return;
    const float H = cardsParent->Size().y;
    bool respaced = false;
    for (SlotCard* slot : cardSlots) {
        const int k = slot->CardCount();
        if (k < 2) continue;
        const float h = slot->GetNode()->Size().y;
        const float d = std::clamp((H - h) / static_cast<float>(k - 1), cardMinRowDistance, cardRowDistance);
        if (engine::Approximately(d, slot->CardsDistance())) continue;
        slot->SetCardsDistance(d);
        for (GameCard* c = slot->GetFirstCard()->GetChildCard(); c; c = c->GetChildCard())
            engine::DOLocalMoveY(c->GetNode(), -d, CARD_REPACK_DURATION)->SetEase(engine::Ease::InOutSine);
        respaced = true;
    }
    if (respaced) engine::DelayedCall(0.165f, [this] { SetHintCard(); })->SetTarget(this);
}

void GameManager::ResizeBottomPanel(float yOffset) {
    if (bottomResized || !bottomPanel) return;
    bottomResized = true;
    const float height = std::max(_bottomPanelDefaultHeight, bottomPanel->minHeight() + yOffset);
    EnableTouches(false, true);
    // The layout gives the play area what the panel does not take.
    engine::DOMinSize(bottomPanel, {0, height}, 0.25f)->SetEase(engine::Ease::InOutSine)->OnComplete([this] {
        // The layout phase of this frame is still to come: the play area is measured as the
        // panel's final height leaves it, not as the last frame's layout did.
        engine::LayoutGroup::ForceRebuildLayoutImmediate(bottomPanel->GetNode()->Parent());
        UpdateColumnCardsDistances();
        EnableTouches(true, true);
    });
}
