/*
 * Scales each picture to one cell size and draws the cells row by row, left to right, over a plain
 * background.
 */
#include "tools/gfx/ContactSheet.h"

namespace gfx {

Canvas ContactSheet(const std::vector<const Canvas*>& pictures, int columns, int cellWidth,
                    int cellHeight, Color background) {
    constexpr int GAP = 8;
    const int count = static_cast<int>(pictures.size());
    // Rounds up so a part-filled last row gets its height: 7 pictures in 3 columns make (7 + 2) /
    // 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Canvas sheet(GAP + columns * (cellWidth + GAP), GAP + rows * (cellHeight + GAP));
    sheet.FillWhole([background](float, float) { return background; });
    for (int i = 0; i < count; ++i) {
        const int x = GAP + (i % columns) * (cellWidth + GAP);
        const int y = GAP + (i / columns) * (cellHeight + GAP);
        sheet.Draw(pictures[i]->Resized(cellWidth, cellHeight), x, y);
    }
    return sheet;
}

}  // namespace gfx
