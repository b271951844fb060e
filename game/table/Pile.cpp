#include "game/table/Pile.h"

#include "engine/core/Node.h"
#include "game/table/GameCard.h"

namespace Pile {

GameCard* FirstCardOn(const engine::Node* node) {
    if (!node || node->ChildCount() == 0) return nullptr;
    return node->GetChild(0)->GetComponent<GameCard>();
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
