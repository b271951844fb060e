#pragma once
// A foundation: one suit in rising order from the Ace. Its acceptance check also records
// where the accepted card goes, for the drop that follows it.
#include "engine/core/Component.h"

namespace engine { class Node; }
class GameCard;
class GameManager;

class SlotFoundation : public engine::Component {
public:
    bool IsEmpty() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    bool CanCardBeDroppedHere(const GameCard* g);
    engine::Node* DropToParent() const { return _dropToParent; }

protected:
    void Start() override;

private:
    GameManager* _gameManager = nullptr;
    engine::Node* _dropToParent = nullptr;
};
