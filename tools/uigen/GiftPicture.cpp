/*
 * Draws the gift and its rays from shapes with fixed coordinates on a GIFT_SIZE square. Fills are
 * painted from back to front, so their order decides what covers what: shadow, box, lid, ribbon,
 * bow, glint.
 */
#include "tools/uigen/GiftPicture.h"

#include <algorithm>
#include <cmath>

namespace uigen {

gfx::Canvas GiftPicture() {
    using gfx::Color;
    using gfx::Shape;
    const Color paper = Color::Hex(0xd83a4a), paperDark = Color::Hex(0xa82434);
    const Color ribbon = Color::Hex(0xf6c744), ribbonDark = Color::Hex(0xc7951d);
    gfx::Canvas gift(GIFT_SIZE, GIFT_SIZE);
    const Shape box = Shape::RoundedRect({48, 122, 160, 112}, 10);
    const Shape lid = Shape::RoundedRect({36, 92, 184, 40}, 10);
    // Box and lid are joined before softening, so they cast one shadow instead of two that darken
    // where they overlap.
    gift.Fill(box.Union(lid).Grown(4).Softened(8), Color::Hex(0x000000, 0.25f));
    // The gradient's 122 and 112 repeat the box's top and height, running from 0 at its top to 1
    // at its foot; move the box and they must follow. The lid and the ribbon do the same.
    gift.Fill(box, [&](float, float y) { return Color::Lerp(paper, paperDark, (y - 122) / 112); });
    // The lid's shadow on the box.
    gift.Fill(Shape::RoundedRect({48, 130, 160, 10}, 3), paperDark.Shaded(0.85f));
    gift.Fill(lid, [&](float, float y) { return Color::Lerp(paper.Shaded(1.1f), paper, (y - 92) / 40); });
    const Shape band = Shape::RoundedRect({114, 92, 28, 142}, 3);
    gift.Fill(band, [&](float x, float) { return Color::Lerp(ribbon, ribbonDark, (x - 114) / 28); });
    // Two loops and two tails of the bow, and the knot between them.
    const Shape loops = Shape::Ellipse({96, 70}, 34, 20).Minus(Shape::Ellipse({98, 72}, 18, 8))
                            .Union(Shape::Ellipse({160, 70}, 34, 20).Minus(Shape::Ellipse({158, 72}, 18, 8)));
    gift.Fill(loops, ribbon);
    gift.Fill(Shape::Polygon({{118, 84}, {100, 112}, {110, 116}, {126, 90}}), ribbonDark);
    gift.Fill(Shape::Polygon({{138, 84}, {156, 112}, {146, 116}, {130, 90}}), ribbonDark);
    // Covers the inner ends of the loops and tails, so it has to come after them.
    gift.Fill(Shape::Circle({128, 78}, 15), ribbonDark);
    gift.Fill(Shape::Circle({126, 76}, 11), ribbon);
    // A glint on the lid.
    gift.Fill(Shape::Capsule({52, 102}, {96, 102}, 3), Color::Hex(0xffffff, 0.35f));
    return gift;
}

gfx::Canvas GiftRays() {
    constexpr int RAYS = 12;
    constexpr float HALF = GIFT_SIZE / 2.0f;
    gfx::Canvas rays(GIFT_SIZE, GIFT_SIZE);
    rays.FillWhole([](float x, float y) {
        const float dx = x - HALF, dy = y - HALF;
        const float radius = std::sqrt(dx * dx + dy * dy) / HALF;
        // Besides cutting the circle, this keeps 1 - radius above zero for the fractional power
        // below, which has no real result for a negative number.
        if (radius >= 1) return gfx::TRANSPARENT;
        // Soft-edged wedges over a faint halo, both fading to nothing at the rim.
        const float wedge = std::clamp((std::cos(RAYS * std::atan2(dy, dx)) - 0.2f) * 2.5f, 0.0f, 1.0f);
        // Halfway out this is 0.38, giving an opacity of 0.42 on a ray and 0.13 between rays.
        const float fade = std::pow(1 - radius, 1.4f);
        return gfx::WHITE.WithAlpha(std::min(1.0f, (0.75f * wedge + 0.35f) * fade));
    });
    return rays;
}

}  // namespace uigen
