#pragma once
// Pictures laid on the table under and around cards, made to the card picture size.
#include "tools/gfx/Canvas.h"
#include "tools/gfx/Font.h"

namespace uigen {

inline constexpr int HIGHLIGHT_MARGIN = 16;

// An empty column: translucent outline where a card would lie.
gfx::Canvas ColumnSlot();
// A free cell: the outline over a darker well with a card-sized mark of its own, so it reads as
// a holding place and not as an empty column.
gfx::Canvas FreecellSlot();
// A foundation: the outline with a faint "A", where the suit is built from its Ace.
gfx::Canvas FoundationSlot(gfx::Font& bold);
// The hint's border: a bold gold band round the card with a glow beyond it, HIGHLIGHT_MARGIN
// larger than a card on every side, to be seen at a glance on a phone.
gfx::Canvas Highlight();

}  // namespace uigen
