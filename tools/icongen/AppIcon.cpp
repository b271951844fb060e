/*
 * Paints the icon from back to front: a shaded tile, then for each card a soft shadow, the paper
 * and its glyphs. Lengths are given on a 256-unit grid and scaled by `unit`, so the same layout
 * serves each size. TurnedCard and DrawTurned both undo the card's rotation about the shared
 * pivot, which keeps the glyphs fixed to their card. The finished picture is then reduced to the
 * requested size.
 */
#include "tools/icongen/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icongen {
namespace {

using gfx::Color;
using gfx::Point;
using gfx::Shape;

constexpr Color FELT = Color::Hex(0x1f6e3a);
constexpr Color FELT_DARK = Color::Hex(0x0f3f20);
constexpr Color PAPER = Color::Hex(0xfbf8f1);
constexpr Color RED = Color::Hex(0xc8102e);
constexpr Color INK = Color::Hex(0x1a1a1a);

// A card of `w` × `h` turned by `angle` about the point at the middle of its bottom edge.
Shape TurnedCard(Point pivot, float w, float h, float angle, float radius) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Shape card = Shape::RoundedRect({-w / 2, -h, w, h}, radius);
    // The diagonal is longer than the way from the pivot to any corner, so a square of that reach
    // holds the card at every angle.
    const float reach = std::hypot(w, h);
    return Shape({pivot.x - reach, pivot.y - reach, 2 * reach, 2 * reach}, [=](float x, float y) {
        const float dx = x - pivot.x;
        const float dy = y - pivot.y;
        // Turns the point back by `angle` and asks the upright card. Rotation keeps distances, so
        // the edges stay as smooth as on a straight card. A positive angle leans the card to the
        // right.
        return card.Distance(c * dx + s * dy, -s * dx + c * dy);
    });
}

// Lays `picture` turned with its card, sampling it backwards from every pixel it may cover so
// the turned ink has no holes.
void DrawTurned(gfx::Canvas& icon, const gfx::Canvas& picture, Point pivot, Point offset, float angle, Color tint) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // No pixel of the picture lies farther from the pivot than its offset plus its own diagonal,
    // so the loop can stay within that square, cut to the icon.
    const float reach = std::hypot(offset.x, offset.y) + std::hypot(picture.Width(), picture.Height());
    const int left = std::max(0, static_cast<int>(pivot.x - reach));
    const int right = std::min(icon.Width(), static_cast<int>(pivot.x + reach));
    const int top = std::max(0, static_cast<int>(pivot.y - reach));
    const int bottom = std::min(icon.Height(), static_cast<int>(pivot.y + reach));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float dx = x + 0.5f - pivot.x;
            const float dy = y + 0.5f - pivot.y;
            // Floor sends positions just left of or above the picture to -1, where the check below
            // drops them; a cast would pull them to 0 and repeat the edge pixels.
            const int px = static_cast<int>(std::floor(c * dx + s * dy - offset.x));
            const int py = static_cast<int>(std::floor(-s * dx + c * dy - offset.y));
            if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) continue;
            const Color ink = picture.Pixel(px, py);
            // Only the glyph's alpha is used, as coverage; the colour comes from `tint`.
            if (ink.a > 0) icon.Blend(x, y, {tint.r, tint.g, tint.b, 1}, ink.a);
        }
    }
}

}  // namespace

gfx::Canvas AppIcon(int size, gfx::Font& bold) {
    // Drawn at twice the size and averaged down, so the turned glyphs keep smooth edges.
    const int big = size * 2;
    // For size 256 the drawing is 512 wide and one unit is 2 pixels.
    const float unit = big / 256.0f;
    gfx::Canvas icon(big, big);
    const Shape tile = Shape::RoundedRect({4 * unit, 4 * unit, 248 * unit, 248 * unit}, 48 * unit);
    icon.Fill(tile, [&](float x, float y) {
        const float d = std::hypot(x - big * 0.5f, y - big * 0.42f) / (big * 0.75f);
        return Color::Lerp(FELT, FELT_DARK, std::clamp(d, 0.0f, 1.0f));
    });

    const Point pivot{128 * unit, 214 * unit};
    const float w = 96 * unit;
    const float h = 140 * unit;
    struct Face { const char* rank; const char* suit; Color color; float degrees; };
    const Face faces[] = {{"K", "♠", INK, -22}, {"Q", "♥", RED, 0}, {"A", "♣", INK, 22}};
    for (const Face& face : faces) {
        const float angle = face.degrees * std::numbers::pi_v<float> / 180;
        // The shadow is the same card pivoted 3 units lower and painted first, so the paper covers
        // all but its rim.
        icon.Fill(TurnedCard({pivot.x, pivot.y + 3 * unit}, w, h, angle, 10 * unit).Softened(6 * unit),
                  Color::Hex(0x000000, 0.35f));
        icon.Fill(TurnedCard(pivot, w, h, angle, 10 * unit), PAPER);
        const gfx::Canvas rank = bold.Text(face.rank, 30 * unit);
        const gfx::Canvas suit = bold.Fitted(face.suit, 26 * unit);
        // Offsets run from the pivot in the upright card's frame: -48 + 10 = -38 and -140 + 10 =
        // -130 units put the rank just inside the top left corner.
        DrawTurned(icon, rank, pivot, {-w / 2 + 10 * unit, -h + 10 * unit}, angle, face.color);
        DrawTurned(icon, suit, pivot, {-w / 2 + 10 * unit, -h + 48 * unit}, angle, face.color);
        // The last card lies over the others with its middle uncovered, so it alone gets a large
        // pip.
        if (face.degrees == 22) {
            const gfx::Canvas pip = bold.Fitted(face.suit, 56 * unit);
            DrawTurned(icon, pip, pivot, {-pip.Width() / 2.0f + 8 * unit, -h / 2 - pip.Height() / 2.0f + 8 * unit},
                       angle, face.color);
        }
    }
    return icon.Resized(size, size);
}

}  // namespace icongen
