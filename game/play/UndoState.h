#pragma once
// Undo snapshots: for every card, the node it lay on and its world position.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine { class Node; }
class GameCard;

struct UndoCardProperty {
    GameCard* gameCard;
    engine::Node* parent;
    engine::Vec2 position;

    UndoCardProperty(GameCard* gameCard_, engine::Node* parent_, engine::Vec2 position_)
        : gameCard(gameCard_), parent(parent_), position(position_) {}
    // Same card on the same node; positions are not compared.
    bool IsSameAs(const UndoCardProperty& prop) const { return gameCard == prop.gameCard && parent == prop.parent; }
    std::string ToString() const;
};

struct UndoState {
    std::vector<UndoCardProperty> allCardsProperties;
    explicit UndoState(std::vector<UndoCardProperty> properties) : allCardsProperties(std::move(properties)) {}
};
