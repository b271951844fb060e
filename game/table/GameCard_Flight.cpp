// A card carried to its place: the flight on the moving layer.
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "game/table/CardTable.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"

void GameCard::LiftToMovingLayer() {
    // Finished before the parent changes, since a tween still running on this node would pull
    // against the flight.
    engine::TweenRegistry::Current().Complete(static_cast<const void*>(GetNode()));
    GetNode()->SetParent(_movingLayer, true);
}

void GameCard::FlyTo(engine::Vec2 worldPosition, float duration, engine::Ease ease, bool animated,
                     std::function<void()> onLanded) {
    LiftToMovingLayer();
    engine::TweenPtr flight = engine::DOMove(GetNode(), worldPosition, duration);
    // The callback is attached before Complete can run, so a move without animation still reports
    // its landing.
    flight->SetEase(ease)->OnComplete(std::move(onLanded));
    if (!animated) flight->Complete();
}

engine::Vec2 GameCard::GetDroppingPosition() const {
    // This is the card itself when nothing lies on it. In a column with a spacing of 40 the next
    // card rests 40 units lower in the last card's own coordinates; without a column it rests
    // exactly on it.
    const GameCard* last = Pile::LastCardOn(GetNode());
    const SlotCard* column = _cardTable ? _cardTable->GetCardsSlot(last) : nullptr;
    const float distance = column ? column->CardsDistance() : 0.0f;
    return last->GetNode()->TransformPoint({0, -distance});
}
