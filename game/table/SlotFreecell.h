#pragma once
// A free cell: holds one card.
#include "engine/core/Component.h"

class GameCard;
class GameManager;

class SlotFreecell : public engine::Component {
public:
    bool IsEmpty() const;
    GameCard* GetCard() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;

protected:
    void Start() override;

private:
    GameManager* _gameManager = nullptr;
};
