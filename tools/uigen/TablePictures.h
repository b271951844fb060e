#pragma once
// Pictures laid on the table under and around cards, made to the card picture size.
#include "tools/gfx/Canvas.h"
#include "tools/gfx/Font.h"

namespace uigen {

inline constexpr int HIGHLIGHT_MARGIN = 10;

// An empty column: translucent outline where a card would lie.
gfx::Canvas ColumnSlot();
// A free cell: the outline over a darker well, so it reads as a holding place.
gfx::Canvas FreecellSlot();
// A foundation: the outline with a faint "A", where the suit is built from its Ace.
gfx::Canvas FoundationSlot(gfx::Font& bold);
// The hint's glowing border, HIGHLIGHT_MARGIN larger than a card on every side.
gfx::Canvas Highlight();

}  // namespace uigen
