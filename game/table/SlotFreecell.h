/*
 * Clicks on the cell's node go out to listeners through OnClicked, while its card is looked up on
 * the node at each call, so there is no occupancy flag to keep in step.
 */
#pragma once
// A free cell: holds one card.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "game/table/TableSlot.h"

class GameCard;

class SlotFreecell : public engine::Component, public engine::IDropHandler, public engine::IPointerClickHandler, public TableSlot {
public:
    bool IsEmpty() const;
    GameCard* GetCard() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData&) override { OnClicked.Invoke(); }
};
