#pragma once
// The figure of a court card, built from shapes: a robe of brocade or a banded tunic edged in
// gold, the King's ermine mantle, the Queen's neckline and pearls, the Jack's collar, a face
// with eyes, brows and hair or beard, the headwear of its rank (crown, tiara, plumed cap) and
// what it holds (sceptre, flower, halberd). Drawn as a bust whose robe stands on a base line.
#include "tools/gfx/Canvas.h"

namespace cardgen {

inline constexpr float FIGURE_WIDTH = 110;
inline constexpr float FIGURE_HEIGHT = 98;

struct FigureColors {
    gfx::Color robe;
    gfx::Color lining;
    gfx::Color skin;
    gfx::Color hair;
    gfx::Color metal;
    gfx::Color metalShadow;
    gfx::Color line;
};

// `base` is the middle of the robe's bottom edge; at scale 1 the figure is about
// FIGURE_WIDTH x FIGURE_HEIGHT px.
// Nothing is drawn outside `clip`. The emblem (the suit) is laid on the chest in `emblemTint`.
void DrawCourtFigure(gfx::Canvas& canvas, int rank, gfx::Point base, float scale, const gfx::Shape& clip,
                     const FigureColors& colors, const gfx::Canvas& emblem, gfx::Color emblemTint);

}  // namespace cardgen
