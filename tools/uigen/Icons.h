#pragma once
// Button icons, white on transparent at 128 x 128 so that buttons tint them.
#include "tools/gfx/Canvas.h"

namespace uigen {

inline constexpr int ICON_SIZE = 128;

gfx::Canvas UndoIcon();          // an arrow turning back anticlockwise
gfx::Canvas HintIcon();          // a light bulb
gfx::Canvas MenuIcon();          // three bars
gfx::Canvas AutoCompleteIcon();
gfx::Canvas CloseIcon();
gfx::Canvas CheckIcon();  // a tick
// In its own colours, not for tinting: a gold coin with a rim and a star.
gfx::Canvas CoinIcon();
gfx::Canvas TrophyIcon();
gfx::Canvas StarIcon(bool filled);  // five points; an outline when empty

}  // namespace uigen
