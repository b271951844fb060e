#pragma once
// A foundation: one suit in rising order from the Ace. Its acceptance check also records
// where the accepted card goes, for the drop that follows it.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace engine { class Node; }
class GameCard;
class GameManager;

class SlotFoundation : public engine::Component, public engine::IDropHandler {
public:
    bool IsEmpty() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    bool CanCardBeDroppedHere(const GameCard* g);
    engine::Node* DropToParent() const { return _dropToParent; }
    // Moves g onto the node the acceptance check before this call chose. During
    // auto-complete the foundation sound is left out and touches stay as they are.
    void DropCardHere(GameCard* g, bool animated, float moveDuration, bool isAutoComplete);
    void OnDrop(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    GameManager* _gameManager = nullptr;
    engine::Node* _dropToParent = nullptr;
};
