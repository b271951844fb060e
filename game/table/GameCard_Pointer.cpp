// A card under the player's finger: taps, drags, and drops onto it.
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/table/GameCard.h"

GameCard* GameCard::Dragged(const engine::PointerEventData& e) {
    return e.dragged ? e.dragged->GetComponent<GameCard>() : nullptr;
}

engine::Vec2 GameCard::TouchPoint() const {
    const engine::Rect r = GetNode()->WorldRect();
    const GameCard* child = GetChildCard();
    if (!child) return r.Center();
    const engine::Rect c = child->GetNode()->WorldRect();
    return {r.x + r.width / 2, (r.y + r.height + c.y + c.height) / 2};
}

void GameCard::SetRunCatchesPointer(bool catches) {
    for (GameCard* c = this; c; c = c->GetChildCard())
        if (c->_image) c->_image->raycastTarget = catches;
}

// A flying card (a refused drag still going back overshoots past the touch lock's edge)
// ignores the finger: picked up in mid-air it would be put back there.
void GameCard::OnPointerClick(engine::PointerEventData& e) {
    if (IsInFlight()) return;
    if (!_cardEnabled) {
        OnLockedCardClicked.Invoke(this);
        return;
    }
    if (e.clickCount == 2)
        OnCardDoubleClicked.Invoke(this);
    else
        OnCardClicked.Invoke(this);
}

// Buried cards are peeked too: they are the ones a player cannot read.
void GameCard::OnSecondaryPress(engine::PointerEventData&) { OnCardPeeked.Invoke(this, true); }
void GameCard::OnSecondaryRelease(engine::PointerEventData&) { OnCardPeeked.Invoke(this, false); }
bool GameCard::TakesLongPress() const { return !_cardEnabled && IsColumnCard() && HasChildGameCards(); }

void GameCard::OnBeginDrag(engine::PointerEventData& e) {
    if (!_cardEnabled || !_cardTable || IsInFlight()) {
        e.dragged = nullptr;
        return;
    }
    SetRunCatchesPointer(false);
    _startPosition = GetNode()->Position();
    startParent = GetNode()->Parent();
    LiftToMovingLayer();
    isBusy = true;
}

void GameCard::OnDrag(engine::PointerEventData& e) {
    // The card's anchor point follows the finger; there is no grab offset.
    if (_cardEnabled) GetNode()->SetPosition(e.position);
}

void GameCard::OnDrop(engine::PointerEventData& e) {
    GameCard* g = Dragged(e);
    if (g && g != this) OnCardDroppedOnIt.Invoke(g, this);
}

void GameCard::OnEndDrag(engine::PointerEventData&) {
    SetRunCatchesPointer(true);
    if (!_cardEnabled) return;  // it has just gone home
    isBusy = false;
    if (GetNode()->Parent() != _movingLayer) return;
    // No drop took it: it goes back, and nothing is scored, counted or saved. It stays busy
    // until it is back.
    OnReturnFlight.Invoke(true);
    isBusy = true;
    engine::Node* back = startParent;
    // A slight overshoot as it settles.
    FlyTo(_startPosition, CARD_REVERT_POS_DURATION, engine::Ease::OutBack, true, [this, back] {
        GetNode()->SetParent(back, true);
        isBusy = false;
        OnReturnFlight.Invoke(false);
    });
}
