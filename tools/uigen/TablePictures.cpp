#include "tools/uigen/TablePictures.h"

#include <algorithm>
#include <cmath>

#include "tools/gfx/CardMetrics.h"

namespace uigen {
namespace {

using gfx::CARD_PICTURE_HEIGHT;
using gfx::CARD_PICTURE_WIDTH;
using gfx::Color;
using gfx::Shape;

gfx::Canvas Slot(Color well) {
    gfx::Canvas slot(CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    const Shape outline = Shape::RoundedRect({0, 0, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT}, gfx::CARD_CORNER_RADIUS);
    slot.Fill(outline, well);
    slot.Fill(outline.InnerStroke(4.0f), gfx::WHITE.WithAlpha(0.5f));
    return slot;
}

}  // namespace

gfx::Canvas ColumnSlot() { return Slot(gfx::WHITE.WithAlpha(0.07f)); }

gfx::Canvas FreecellSlot() { return Slot(Color::Hex(0x000000, 0.18f)); }

gfx::Canvas FoundationSlot(gfx::Font& bold) {
    gfx::Canvas slot = Slot(gfx::WHITE.WithAlpha(0.07f));
    slot.DrawCentred(bold.Text("A", 120), {CARD_PICTURE_WIDTH / 2.0f, CARD_PICTURE_HEIGHT / 2.0f},
                     gfx::WHITE.WithAlpha(0.3f));
    return slot;
}

gfx::Canvas Highlight() {
    constexpr int M = HIGHLIGHT_MARGIN;
    gfx::Canvas highlight(CARD_PICTURE_WIDTH + 2 * M, CARD_PICTURE_HEIGHT + 2 * M);
    const Shape card = Shape::RoundedRect({M, M, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT}, gfx::CARD_CORNER_RADIUS);
    const Color glow = Color::Hex(0xffcf33);
    const Color core = Color::Hex(0xfffbe8);
    highlight.FillWhole([&](float x, float y) {
        const float d = card.Distance(x, y);
        const float line = std::exp(-(d / 2.2f) * (d / 2.2f));
        // The glow spreads outward over the table and only a little onto the card.
        const float spread = d > 0 ? 5.5f : 2.5f;
        const float halo = 0.85f * std::exp(-(d / spread) * (d / spread));
        return Color::Lerp(glow, core, line).WithAlpha(std::max(line, halo));
    });
    return highlight;
}

}  // namespace uigen
