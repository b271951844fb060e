#pragma once
// A column of the table.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "game/table/TableSlot.h"

class GameCard;

class SlotCard : public engine::Component, public engine::IDropHandler, public engine::IPointerClickHandler, public TableSlot {
public:
    float CardsDistance() const { return _cardsDistance; }
    void SetCardsDistance(float d) { _cardsDistance = d; }

    bool IsEmpty() const;
    GameCard* GetFirstCard() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    // Empty, and the run no longer than the limit into an empty column.
    bool CanCardBeDroppedHere(const GameCard* g) const;
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData&) override { OnClicked.Invoke(); }

private:
    float _cardsDistance = 40;
};
