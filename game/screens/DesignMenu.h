#pragma once
// The design menu popup as the editor would author it: the gold, a grid of the table
// backgrounds and a grid of the card designs, with the templates of its marks and popups.
#include "engine/core/Template.h"

namespace DesignMenu {
inline constexpr const char* kResourceName = "MenuDesign";
engine::Template Template();
}  // namespace DesignMenu
