#pragma once
// Plain white or dark shapes that the interface tints and stretches.
#include "tools/gfx/Canvas.h"

namespace uigen {

// 128 x 128 white rounded square for tinted buttons.
gfx::Canvas Button();
// 256 x 256 rounded dark panel with a soft edge, behind message texts.
gfx::Canvas Panel();
// 8 x 8 white: solid fills and covers.
gfx::Canvas White();

}  // namespace uigen
