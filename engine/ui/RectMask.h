#pragma once
// Cuts what the node's subtree draws, and where it can be touched, to the node's rectangle
// (its axis-aligned screen bounds): the viewport of a scrolling list.
#include "engine/core/Component.h"

namespace engine {
class RectMask : public Component {};
}  // namespace engine
