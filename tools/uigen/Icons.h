#pragma once
// Button icons, white on transparent at 128 x 128 so that buttons tint them.
#include "tools/gfx/Canvas.h"

namespace uigen {

inline constexpr int ICON_SIZE = 128;

gfx::Canvas UndoIcon();          // an arrow turning back anticlockwise
gfx::Canvas HintIcon();          // a light bulb
gfx::Canvas MenuIcon();          // three bars
gfx::Canvas AutoCompleteIcon();
gfx::Canvas CloseIcon();  // a magic wand with sparkles

}  // namespace uigen
