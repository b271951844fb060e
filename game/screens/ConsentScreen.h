#pragma once
// The consent screen: a layer of its own over every screen, with its five labels (welcome,
// the request, terms, privacy, accept) and its three buttons (terms, privacy, accept) in that
// hierarchy order, as the publisher bridge fills and wires them.
#include "engine/core/Template.h"

namespace engine { class Scene; }

namespace ConsentScreen {
inline constexpr int kSortingOrder = 900;  // above every screen and popup, below the screen-change cover
engine::Template Template();
}  // namespace ConsentScreen
