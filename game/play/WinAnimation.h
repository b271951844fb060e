#pragma once
// The nine dances of the 52 cards after a win. Each sets the cards off one after another
// towards an approach point on the moving layer; on arrival a card joins a pivot ("Rotating
// Parent") and moves endlessly in the pivot's space while the pivot has its own motion. The
// motions never stop by themselves: they end with the nodes.
#include <vector>

namespace engine { class Node; }

namespace WinAnimation {

constexpr int VARIANTS_COUNT = 9;

// A uniformly random variant other than `previous`.
int ChooseVariant(int previous);

// `cards` in dance order (card i leaves after i delay steps), all children of `layer` at
// their places on screen. Returns the new pivot.
engine::Node* Play(int variant, const std::vector<engine::Node*>& cards, engine::Node* layer);

}  // namespace WinAnimation
