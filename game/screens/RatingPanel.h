#pragma once
// The rate-this-game prompt of the game screen: a darkening backdrop and a panel with five
// stars, a confirm button that appears once a star is chosen, and a way out.
namespace engine { class Node; }
class RatingManager;

namespace RatingPanel {
// Builds the prompt, hidden, as the last child of `canvas`; returns its manager.
RatingManager* Build(engine::Node* canvas);
}  // namespace RatingPanel
