#pragma once
// A column of the table.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class GameCard;
class GameManager;

class SlotCard : public engine::Component, public engine::IDropHandler {
public:
    float CardsDistance() const { return _cardsDistance; }
    void SetCardsDistance(float d) { _cardsDistance = d; }

    bool IsEmpty() const;
    GameCard* GetFirstCard() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;
    // Moves g with its run into this slot.
    void DropCardHere(GameCard* g, bool animated);
    void OnDrop(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    float _cardsDistance = 40;
    GameManager* _gameManager = nullptr;
};
