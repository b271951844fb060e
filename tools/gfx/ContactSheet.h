#pragma once
// Many pictures laid out in a grid on one picture, to look over a generator's output at once.
#include <vector>

#include "tools/gfx/Canvas.h"

namespace gfx {

Canvas ContactSheet(const std::vector<const Canvas*>& pictures, int columns, int cellWidth,
                    int cellHeight, Color background);

}  // namespace gfx
