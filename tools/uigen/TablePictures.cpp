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

gfx::Canvas FreecellSlot() {
    gfx::Canvas slot = Slot(Color::Hex(0x000000, 0.22f));
    // Two small cards, one held over the other.
    constexpr float W = 84, H = 118;
    const float cx = CARD_PICTURE_WIDTH / 2.0f, cy = CARD_PICTURE_HEIGHT / 2.0f;
    const Shape back = Shape::RoundedRect({cx - W / 2 - 16, cy - H / 2 + 12, W, H}, 12);
    const Shape front = Shape::RoundedRect({cx - W / 2 + 16, cy - H / 2 - 12, W, H}, 12);
    slot.Fill(back.InnerStroke(6).Minus(front.Grown(6)), gfx::WHITE.WithAlpha(0.35f));
    slot.Fill(front.InnerStroke(6), gfx::WHITE.WithAlpha(0.35f));
    return slot;
}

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
    const Color gold = Color::Hex(0xffc21a);
    const Color light = Color::Hex(0xfff3c4);
    constexpr float BAND = 9;  // pixels of solid gold outside the card's edge
    highlight.FillWhole([&](float x, float y) {
        const float d = card.Distance(x, y);
        // Solid over the band (with a light core line at the card's edge), anti-aliased at its
        // outer edge, then a glow that fades out over the table; barely onto the card.
        const float core = std::exp(-(d / 1.8f) * (d / 1.8f));
        return Color::Lerp(gold, light, core).WithAlpha(gfx::BandAndGlow(d, BAND, 2.5f, 3.5f, 0.55f));
    });
    return highlight;
}

}  // namespace uigen
