// Questions the rules ask of the whole table, and the refresh after every move.
#include <cmath>

#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFreecell.h"

int GameManager::GetNumberOfEmptyColumns() const {
    int n = 0;
    for (const SlotCard* s : cardSlots) n += s->IsEmpty() ? 1 : 0;
    return n;
}

int GameManager::GetNumberOfEmptyFreecells() const {
    int n = 0;
    for (const SlotFreecell* s : freecellSlots) n += s->IsEmpty() ? 1 : 0;
    return n;
}

int GameManager::GetNumberOfMovableCards(bool isMovingToEmptyColumn) const {
    const int f = GetNumberOfEmptyFreecells();
    const int c = GetNumberOfEmptyColumns();
    // The power is taken in single precision and truncated: 2^-1 gives 0 for an empty-column
    // move with no empty column.
    const float power = std::pow(2.0f, static_cast<float>(isMovingToEmptyColumn ? c - 1 : c));
    return (f + 1) * static_cast<int>(power);
}

std::vector<GameCard*> GameManager::GetAllColumnCards() const {
    std::vector<GameCard*> cards;
    for (const SlotCard* slot : cardSlots)
        for (GameCard* c = slot->GetFirstCard(); c; c = c->GetChildCard()) cards.push_back(c);
    return cards;
}

std::vector<GameCard*> GameManager::GetAllFreecellCards() const {
    std::vector<GameCard*> cards;
    for (const SlotFreecell* cell : freecellSlots)
        if (GameCard* c = cell->GetCard()) cards.push_back(c);
    return cards;
}

SlotFreecell* GameManager::GetFreecellSlot(const GameCard* card) const {
    for (SlotFreecell* cell : freecellSlots)
        if (cell->GetCard() == card) return cell;
    return nullptr;
}

SlotCard* GameManager::GetCardsSlot(const GameCard* card) const {
    for (SlotCard* slot : cardSlots)
        if (card->GetNode()->IsChildOf(slot->GetNode())) return slot;
    return nullptr;
}

void GameManager::UpdateAllCards() {
    const int n = GetNumberOfMovableCards(false);
    const std::vector<GameCard*> columnCards = GetAllColumnCards();
    for (auto it = columnCards.rbegin(); it != columnCards.rend(); ++it) {
        GameCard* card = *it;
        card->EnableCard(card->IsLastInPile() || card->CanBeParent(n));
    }
    for (GameCard* card : _cardsList) card->startParent = card->GetNode()->Parent();
}
