/*
 * Builds each icon as one shape, by joining and cutting simpler ones, and Icon paints the result
 * in a single white fill. Angles run clockwise from the right because y grows downwards, so -90
 * degrees points up.
 */
#include "tools/uigen/Icons.h"

#include <cmath>
#include <numbers>

namespace uigen {
namespace {

using gfx::Point;
using gfx::Shape;

constexpr float DEGREES = std::numbers::pi_v<float> / 180;

gfx::Canvas Icon(const Shape& shape) {
    gfx::Canvas icon(ICON_SIZE, ICON_SIZE);
    icon.Fill(shape, gfx::WHITE);
    return icon;
}

}  // namespace

gfx::Canvas UndoIcon() {
    const Point centre{64, 68};
    constexpr float RADIUS = 34;
    const float start = -100 * DEGREES;
    const Shape arc = Shape::Arc(centre, RADIUS, start, 260 * DEGREES, 13);
    // The head sits on the open end and points the way the arc turns back.
    const Point end{centre.x + RADIUS * std::cos(start), centre.y + RADIUS * std::sin(start)};
    // The tangent at the arc's end, towards smaller angles; at -100 degrees it points left and
    // slightly down.
    const Point ahead{std::sin(start), -std::cos(start)};
    const Point outward{std::cos(start), std::sin(start)};
    // The tip lies 20 px ahead and the 34 px wide base 4 px behind the end, so head and arc
    // overlap without a gap.
    const Shape head = Shape::Polygon({{end.x + ahead.x * 20, end.y + ahead.y * 20},
                                       {end.x - ahead.x * 4 + outward.x * 17, end.y - ahead.y * 4 + outward.y * 17},
                                       {end.x - ahead.x * 4 - outward.x * 17, end.y - ahead.y * 4 - outward.y * 17}});
    return Icon(arc.Union(head));
}

gfx::Canvas HintIcon() {
    const Point centre{64, 56};
    // The polygon's top corners lie inside the circle, so the neck grows out of the glass without
    // a notch.
    Shape bulb = Shape::Circle(centre, 28).Union(Shape::Polygon({{45, 66}, {83, 66}, {76, 90}, {52, 90}}));
    // A gap in the glass where the light catches it.
    bulb = bulb.Minus(Shape::Arc(centre, 18, 195 * DEGREES, 60 * DEGREES, 5));
    Shape icon = bulb.Union(Shape::RoundedRect({50, 94, 28, 7}, 3.5f))
                     .Union(Shape::RoundedRect({52, 104, 24, 7}, 3.5f))
                     .Union(Shape::RoundedRect({57, 114, 14, 6}, 3));
    // Three rays to the upper left, up and upper right. They start 36 px from the centre, 8 beyond
    // the glass; the middle one runs from y = 20 to y = 10.
    for (float angle : {-150.0f, -90.0f, -30.0f}) {
        const Point direction{std::cos(angle * DEGREES), std::sin(angle * DEGREES)};
        icon = icon.Union(Shape::Capsule({centre.x + direction.x * 36, centre.y + direction.y * 36},
                                         {centre.x + direction.x * 46, centre.y + direction.y * 46}, 3.5f));
    }
    return Icon(icon);
}

gfx::Canvas MenuIcon() {
    Shape bars = Shape::RoundedRect({24, 34, 80, 14}, 7);
    // Bars 14 px high start every 23 px, at 34, 57 and 80, leaving even gaps of 9.
    for (float top : {57.0f, 80.0f}) bars = bars.Union(Shape::RoundedRect({24, top, 80, 14}, 7));
    return Icon(bars);
}

gfx::Canvas AutoCompleteIcon() {
    // A slanted stick with a large star just past its upper end and two small ones around it.
    return Icon(Shape::Capsule({26, 104}, {68, 62}, 7)
                    .Union(Shape::Star({86, 42}, 5, 24, 10))
                    .Union(Shape::Star({44, 30}, 4, 10, 3))
                    .Union(Shape::Star({104, 84}, 4, 9, 2.5f)));
}

gfx::Canvas CloseIcon() {
    // The strokes share their midpoint at 64, 64, which keeps the cross symmetrical.
    return Icon(Shape::Capsule({36, 36}, {92, 92}, 9).Union(Shape::Capsule({92, 36}, {36, 92}, 9)));
}

}  // namespace uigen
