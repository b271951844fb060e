#pragma once
// A foundation: one suit in rising order from the Ace. Its acceptance check also records
// the node the accepted card is attached to.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "game/table/TableSlot.h"

namespace engine { class Node; }
class GameCard;

class SlotFoundation : public engine::Component, public engine::IDropHandler, public engine::IPointerClickHandler, public TableSlot {
public:
    bool IsEmpty() const;
    GameCard* GetLastCard() const;
    int CardCount() const;
    bool CanCardBeDroppedHere(const GameCard* g);
    engine::Node* DropToParent() const { return _dropToParent; }
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData&) override { OnClicked.Invoke(); }

private:
    engine::Node* _dropToParent = nullptr;
};
