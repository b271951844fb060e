#pragma once
// What every slot shares: where it stands on the table, the controller that answers for the
// rules, and the events that tell it a dragged card was let go over the slot or the slot
// itself was clicked.
#include "engine/core/Event.h"
#include "game/rules/Table.h"

class GameCard;
class CardTable;

class TableSlot {
public:
    void Bind(const CardTable* table, rules::Place place) {
        _cardTable = table;
        _place = place;
    }
    engine::Event<GameCard*> OnCardDropped;
    engine::Event<> OnClicked;

protected:
    // Whether the controller accepts the card with its run here; false while unbound.
    bool Accepts(const GameCard* g) const;
    const CardTable* _cardTable = nullptr;
    rules::Place _place;
};
