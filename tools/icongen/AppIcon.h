#pragma once
// The app's icon: a fan of three cards on a felt-green rounded square.
#include "tools/gfx/Canvas.h"
#include "tools/gfx/Font.h"

namespace icongen {

gfx::Canvas AppIcon(int size, gfx::Font& bold);

}  // namespace icongen
