#include "game/table/Pile.h"

#include "engine/core/Node.h"
#include "game/table/GameCard.h"

namespace Pile {

GameCard* FirstCardOn(const engine::Node* node) {
    if (!node) return nullptr;
    // Other children (a hint's highlight border on a free cell) are not part of the pile.
    for (const auto& child : node->Children())
        if (auto* card = child->GetComponent<GameCard>(); card && !child->IsPendingDestroy()) return card;
    return nullptr;
}

GameCard* LastCardOn(const engine::Node* node) {
    GameCard* last = node ? node->GetComponent<GameCard>() : nullptr;
    for (GameCard* c = FirstCardOn(node); c; c = FirstCardOn(c->GetNode())) last = c;
    return last;
}

int CountCardsOn(const engine::Node* node) {
    int n = 0;
    for (GameCard* c = FirstCardOn(node); c; c = FirstCardOn(c->GetNode())) ++n;
    return n;
}

}  // namespace Pile
