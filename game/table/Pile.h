#pragma once
// Walking a pile: the card lying directly on a node (slot or card) is its first child that
// is a card; a node holds at most one.
namespace engine { class Node; }
class GameCard;

namespace Pile {
GameCard* FirstCardOn(const engine::Node* node);
GameCard* LastCardOn(const engine::Node* node);  // the node's own card when nothing lies on it
int CountCardsOn(const engine::Node* node);      // every card lying on the node, directly or not
}  // namespace Pile
