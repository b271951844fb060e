#pragma once
// A column of the table.
#include "engine/core/Component.h"

class GameCard;
class GameManager;

class SlotCard : public engine::Component {
public:
    float CardsDistance() const { return _cardsDistance; }
    void SetCardsDistance(float d) { _cardsDistance = d; }

    bool IsEmpty() const;
    GameCard* GetFirstCard() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;

protected:
    void Start() override;

private:
    float _cardsDistance = 40;
    GameManager* _gameManager = nullptr;
};
