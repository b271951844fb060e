/*
 * Draws the headwear of a court rank: a crown, a tiara or a plumed cap, standing on a given base
 * point. Shapes are laid out in units with y pointing down, so heights above the base are
 * negative, and Placer converts them to canvas pixels. Parts overlap on purpose, with later ones
 * hiding the joints of earlier ones.
 */
#include "tools/cardgen/CourtOrnament.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace cardgen {
namespace {

using gfx::Point;
using gfx::Shape;

// An outline that stays inside the shape, so shapes drawn next to each other do not blur.
void FillOutlined(gfx::Canvas& canvas, const Shape& shape, gfx::Color fill, gfx::Color outline,
                  float width) {
    canvas.Fill(shape, outline);
    canvas.Fill(shape.Grown(-width), fill);
}

// Two arguments place a point, one scales a length without the base. With base (50, 80) and scale
// 0.5, at(-32, -27) is (34, 66.5) and at(4.5f) is 2.25.
class Placer {
public:
    Placer(Point base, float scale) : _base(base), _scale(scale) {}
    Point operator()(float x, float y) const { return {_base.x + x * _scale, _base.y + y * _scale}; }
    float operator()(float length) const { return length * _scale; }

private:
    Point _base;
    float _scale;
};

void DrawCrown(gfx::Canvas& canvas, const Placer& at, const OrnamentColors& colors) {
    const float line = at(1.8f);
    // The balls go first, so the crown's points cover their lower parts.
    for (float x : {-32.0f, 0.0f, 32.0f})
        FillOutlined(canvas, Shape::Circle(at(x, x == 0 ? -33.0f : -28.0f), at(4.5f)), colors.metal,
                     colors.shadow, line);
    FillOutlined(canvas,
                 Shape::Polygon({at(-32, 0), at(-32, -27), at(-16, -12), at(0, -31), at(16, -12),
                                 at(32, -27), at(32, 0)}),
                 colors.metal, colors.shadow, line);
    // Two units wider than the body on each side, the band hides its straight foot.
    FillOutlined(canvas, Shape::RoundedRect({at(-34, -9).x, at(-34, -9).y, at(68), at(9)}, at(2)),
                 colors.metal, colors.shadow, line);
    for (float x : {-18.0f, 0.0f, 18.0f}) canvas.Fill(Shape::Circle(at(x, -4.5f), at(3.2f)), colors.jewel);
}

void DrawTiara(gfx::Canvas& canvas, const Placer& at, const OrnamentColors& colors) {
    const float line = at(1.8f);
    // Half a sine wave: -7 at both ends and -26 in the middle.
    auto top = [](float x) { return -7.0f - 19.0f * std::sin(std::numbers::pi_v<float> * (x + 30) / 60); };
    std::vector<Point> outline{at(-30, 0), at(30, 0)};
    // Runs from right to left because the base was listed from left to right; the other direction
    // would make the outline cross itself.
    for (float x = 30; x >= -30; x -= 3) outline.push_back(at(x, top(x)));
    FillOutlined(canvas, Shape::Polygon(outline), colors.metal, colors.shadow, line);
    // The middle is left out for the jewel drawn next.
    for (float x : {-24.0f, -12.0f, 12.0f, 24.0f})
        FillOutlined(canvas, Shape::Circle(at(x, top(x) - 2), at(3.8f)), gfx::WHITE, colors.shadow, line);
    canvas.Fill(Shape::Polygon({at(0, -29), at(6, -17), at(0, -6), at(-6, -17)}), colors.jewel);
}

void DrawPlumedCap(gfx::Canvas& canvas, const Placer& at, const OrnamentColors& colors) {
    const float line = at(1.8f);
    // Drawn before the dome, which covers the plume's lower end.
    FillOutlined(canvas, Shape::Capsule(at(10, -16), at(27, -34), at(4.5f)), colors.metal,
                 colors.shadow, line);
    // The ellipse is cut off at -4, behind the band that spans -9 to 0.
    const Shape dome = Shape::Ellipse(at(0, -2), at(26), at(24))
                           .Intersection(Shape::RoundedRect({at(-30, -30).x, at(-30, -30).y, at(60), at(26)}, 0));
    FillOutlined(canvas, dome, colors.jewel, colors.shadow, line);
    FillOutlined(canvas, Shape::RoundedRect({at(-29, -9).x, at(-29, -9).y, at(58), at(9)}, at(3)),
                 colors.metal, colors.shadow, line);
}

}  // namespace

void DrawCourtOrnament(gfx::Canvas& canvas, int rank, gfx::Point base, float scale,
                       const OrnamentColors& colors) {
    const Placer at(base, scale);
    switch (rank) {
        case 11: DrawPlumedCap(canvas, at, colors); break;
        case 12: DrawTiara(canvas, at, colors); break;
        case 13: DrawCrown(canvas, at, colors); break;
        // Any other rank gets no headwear.
        default: break;
    }
}

}  // namespace cardgen
