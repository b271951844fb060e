// Spacing of the cards in crowded columns.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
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
            engine::DOLocalMoveY(c->GetNode(), -d, 0.15f)->SetEase(engine::Ease::InOutSine);
        respaced = true;
    }
    if (respaced) engine::DelayedCall(0.165f, [this] { SetHintCard(); })->SetTarget(this);
}
