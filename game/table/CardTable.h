#pragma once
// What the cards and slots ask of the table they lie on: the game in play answers.
#include <optional>

#include "game/rules/Table.h"

class GameCard;
class SlotCard;

class CardTable {
public:
    virtual std::optional<rules::Location> LocationOf(const GameCard* card) const = 0;
    // Whether the card with its run may go to `to`; a run being dragged has left its pile.
    virtual bool AcceptsMove(const GameCard* card, rules::Place to) const = 0;
    virtual SlotCard* GetCardsSlot(const GameCard* card) const = 0;
    virtual int GetNumberOfOrderedParents(const GameCard* card) const = 0;

protected:
    ~CardTable() = default;
};
