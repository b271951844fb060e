#pragma once
// A free cell: holds one card.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class GameCard;
class GameManager;

class SlotFreecell : public engine::Component, public engine::IDropHandler {
public:
    bool IsEmpty() const;
    GameCard* GetCard() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;
    // Moves g with its run into this slot.
    void DropCardHere(GameCard* g, bool animated);
    void OnDrop(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    GameManager* _gameManager = nullptr;
};
