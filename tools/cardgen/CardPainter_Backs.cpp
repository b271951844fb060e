// The card backs: a patterned field inside the card's border, with a badge in the middle.
#include <algorithm>
#include <cmath>

#include "tools/cardgen/CardPainter.h"
#include "tools/gfx/CardMetrics.h"
#include "tools/gfx/Noise.h"

namespace cardgen {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Shape;

constexpr float W = gfx::CARD_PICTURE_WIDTH;
constexpr float H = gfx::CARD_PICTURE_HEIGHT;
constexpr Point CENTRE{W / 2, H / 2};

// The inset counts on both sides, so width and height lose it twice. Fields of different inset
// stay concentric: Field(22, 8) drawn in Field(14, 12) leaves 8 px of pattern outside the frame.
Shape Field(float inset, float radius) { return Shape::RoundedRect({inset, inset, W - 2 * inset, H - 2 * inset}, radius); }

// 1 on a line of the given half-width through multiples of `spacing`, 0 away from it.
float OnGrid(float u, float spacing, float halfWidth) {
    // The result falls off over one pixel, which smooths the line's edge. With spacing 24 and
    // half-width 0.6, u = 47 lies 1 from 48 and gives 0.1; from 1.1 away it is 0.
    const float d = std::abs(u - spacing * std::round(u / spacing));
    return std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f);
}

// Offsets are divided by the card's size, so the shade spreads as an ellipse. The middle of an
// edge gives 0.5 * 1.6 = 0.8; a corner gives about 1.13, held at 1.
float Radial(float x, float y) { return std::min(std::hypot((x - CENTRE.x) / W, (y - CENTRE.y) / H) * 1.6f, 1.0f); }

}  // namespace

void CardPainter::DrawLatticeBack(Canvas& back) {
    constexpr float SPACING = 24;
    const CardStyle& s = _style;
    back.Fill(Field(14, 12), [&s](float x, float y) {
        const Color ground = Color::Lerp(s.backField, s.backFieldEdge, Radial(x, y));
        // The factor 0.7071 makes both diagonals true pixel distances, so lines lie SPACING apart.
        // Taking the larger value, not the sum, keeps crossings no brighter than the lines.
        const float line = std::max(OnGrid((x + y) * 0.7071f, SPACING, 0.6f), OnGrid((x - y) * 0.7071f, SPACING, 0.6f));
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), line * s.backPattern.a);
    });
    back.Fill(Field(22, 8).InnerStroke(2.0f), gfx::WHITE.WithAlpha(0.75f));
    const Shape medallion = Shape::Ellipse(CENTRE, 46, 60);
    back.Fill(medallion, s.backFieldEdge);
    back.Fill(medallion.InnerStroke(3.0f), gfx::WHITE.WithAlpha(0.85f));
    DrawSuitEmblem(back, CENTRE, 24, 22, false);
}

void CardPainter::DrawRingsBack(Canvas& back) {
    constexpr float SPACING = 14;
    const Shape field = Field(12, 14);
    const CardStyle& s = _style;
    back.Fill(field, [&s, &field](float x, float y) {
        const Color ground = Color::Lerp(s.backField, s.backFieldEdge, std::abs(y - CENTRE.y) / (H / 2));
        // Depth grows inwards from the field's edge, so the lines repeat the outline of the field.
        // Subtracting half the spacing puts them at depths 7, 21, 35 and so on, never on the edge
        // itself.
        const float depth = -field.Distance(x, y);
        const float d = std::abs(std::fmod(depth, SPACING) - SPACING / 2);
        const float line = std::clamp(1.4f - d, 0.0f, 1.0f) * s.backPattern.a;
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), line);
    });
    const Shape badge = Shape::Circle(CENTRE, 50);
    // Filled before the white badge, which then leaves a gold rim 4 px wide.
    back.Fill(badge.Grown(4), s.gold);
    back.Fill(badge, gfx::WHITE);
    DrawSuitEmblem(back, CENTRE, 22, 26, true);
}

// Diamonds in two shades with thin crossing lines, as on a knitted pattern.
void CardPainter::DrawArgyleBack(Canvas& back) {
    constexpr float CELL_X = 40;
    constexpr float CELL_Y = 56;
    const CardStyle& s = _style;
    back.Fill(Field(12, 12), [&s](float x, float y) {
        const float u = (x - CENTRE.x) / CELL_X;
        const float v = (y - CENTRE.y) / CELL_Y;
        // Crossing into a neighbouring diamond changes one of the two floors by 1 and so flips the
        // parity. Left of or above the centre the sum can be negative, and & 1 still gives 1 for
        // -1, where % 2 would give -1. Each diamond is 40 px wide and 56 px high, and four of them
        // meet at the centre.
        const int cell = static_cast<int>(std::floor(u + v)) + static_cast<int>(std::floor(u - v));
        Color ground = (cell & 1) ? s.backField : s.backFieldEdge;
        // The offset of 0.5 moves the lines from the diamonds' edges to their middles.
        const float line = std::max(OnGrid((u + v + 0.5f) * CELL_X, CELL_X, 0.5f),
                                    OnGrid((u - v + 0.5f) * CELL_X, CELL_X, 0.5f));
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), line * s.backPattern.a);
    });
    back.Fill(Field(20, 8).InnerStroke(2.5f), gfx::WHITE.WithAlpha(0.85f));
    const Shape badge = Shape::RoundedRect({CENTRE.x - 44, CENTRE.y - 44, 88, 88}, 16);
    back.Fill(badge.Grown(3), s.gold);
    back.Fill(badge, gfx::WHITE);
    DrawSuitEmblem(back, CENTRE, 21, 24, true);
}

// A night sky: stars of every size over a deep blue, a crescent moon in the middle.
void CardPainter::DrawStarsBack(Canvas& back) {
    const CardStyle& s = _style;
    const gfx::Noise noise(77);
    back.Fill(Field(12, 12), [&s](float, float y) {
        return Color::Lerp(s.backField, s.backFieldEdge, std::clamp((y - 12) / (H - 24), 0.0f, 1.0f));
    });
    const Shape field = Field(12, 12);
    for (int i = 0; i < 70; ++i) {
        const Point at{16 + noise.White(i, 1) * (W - 32), 16 + noise.White(i, 2) * (H - 32)};
        // Cubing makes small stars far more common: a noise value of 0.5 gives 0.875 px, and it
        // takes about 0.86 to pass the 2 px from which a star gets spikes.
        const float size = 0.6f + 2.2f * std::pow(noise.White(i, 3), 3.0f);
        const Color glow = s.backPattern.WithAlpha(0.35f + 0.65f * noise.White(i, 4));
        back.Fill(Shape::Circle(at, size).Intersection(field), glow);
        // The spikes reach 3.2 times the size, so a star near the rim would run over the border
        // without the intersection.
        if (size > 2.0f) back.Fill(Shape::Star(at, 4, size * 3.2f, size * 0.6f).Intersection(field), glow.WithAlpha(0.7f));
    }
    back.Fill(Field(20, 8).InnerStroke(1.5f), s.gold.WithAlpha(0.8f));
    // The cutting circle sits up and to the right, so the crescent is thickest, about 27.6 px, at
    // the lower left.
    const Shape moon = Shape::Circle(CENTRE, 42).Minus(Shape::Circle({CENTRE.x + 18, CENTRE.y - 12}, 36));
    back.Fill(moon.Grown(6).Softened(10), s.backPattern.WithAlpha(0.25f));
    back.Fill(moon, s.gold);
}

// A flat colour, a thin inner line and one small mark: nothing to distract.
void CardPainter::DrawPlainBack(Canvas& back) {
    const CardStyle& s = _style;
    back.Fill(Field(12, 12), [&s](float x, float y) { return Color::Lerp(s.backField, s.backFieldEdge, Radial(x, y)); });
    back.Fill(Field(24, 8).InnerStroke(2.0f), s.backPattern.WithAlpha(0.55f));
    const Shape ring = Shape::Circle(CENTRE, 30);
    back.Fill(ring.InnerStroke(2.0f), s.backPattern);
    back.DrawCentred(Suit(2, 26), CENTRE, s.backPattern);
}

// Petals turning about the middle, framed twice in gold.
void CardPainter::DrawRosetteBack(Canvas& back) {
    const CardStyle& s = _style;
    back.Fill(Field(12, 12), [&s](float x, float y) {
        const float dx = x - CENTRE.x;
        const float dy = y - CENTRE.y;
        const float r = std::hypot(dx, dy);
        const float a = std::atan2(dy, dx);
        // The factor of a must stay a whole number: atan2 jumps by a full turn left of the centre,
        // and only then does the cosine join up there. The r term twists the petals by 0.01
        // radians per pixel.
        const float petals = 0.5f + 0.5f * std::cos(12 * a + r * 0.12f);
        const float rings = 0.5f + 0.5f * std::cos(r * 0.35f);
        const float pattern = std::pow(petals * rings, 2.0f);
        const Color ground = Color::Lerp(s.backField, s.backFieldEdge, Radial(x, y));
        // The weight peaks at 0.35 where a petal meets a ring; backPattern.a is not read here.
        return Color::Lerp(ground, s.backPattern.WithAlpha(1), pattern * 0.35f);
    });
    back.Fill(Field(18, 9).InnerStroke(2.5f), s.gold);
    back.Fill(Field(25, 6).InnerStroke(1.2f), s.gold.WithAlpha(0.8f));
    const Shape badge = Shape::Star(CENTRE, 8, 50, 38);
    back.Fill(badge, s.gold);
    // The star's notches lie 38 px out, so a disc of 34 leaves at least 4 px of gold around it.
    back.Fill(Shape::Circle(CENTRE, 34), s.backFieldEdge);
    back.Fill(Shape::Circle(CENTRE, 34).InnerStroke(1.5f), s.gold);
    DrawSuitEmblem(back, CENTRE, 16, 17, false);
}

}  // namespace cardgen
