#pragma once
// The headwear drawn above a court card's letter: a crown for the King, a tiara for the
// Queen, a plumed cap for the Jack.
#include "tools/gfx/Canvas.h"

namespace cardgen {

struct OrnamentColors {
    gfx::Color metal;
    gfx::Color shadow;
    gfx::Color jewel;
};

// `base` is the middle of the ornament's bottom edge; at scale 1 it is about 64 x 34 px.
void DrawCourtOrnament(gfx::Canvas& canvas, int rank, gfx::Point base, float scale,
                       const OrnamentColors& colors);

}  // namespace cardgen
