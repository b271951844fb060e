#include "tools/uigen/Icons.h"

#include <algorithm>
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
    const Point ahead{std::sin(start), -std::cos(start)};
    const Point outward{std::cos(start), std::sin(start)};
    const Shape head = Shape::Polygon({{end.x + ahead.x * 20, end.y + ahead.y * 20},
                                       {end.x - ahead.x * 4 + outward.x * 17, end.y - ahead.y * 4 + outward.y * 17},
                                       {end.x - ahead.x * 4 - outward.x * 17, end.y - ahead.y * 4 - outward.y * 17}});
    return Icon(arc.Union(head));
}

gfx::Canvas HintIcon() {
    const Point centre{64, 56};
    Shape bulb = Shape::Circle(centre, 28).Union(Shape::Polygon({{45, 66}, {83, 66}, {76, 90}, {52, 90}}));
    // A gap in the glass where the light catches it.
    bulb = bulb.Minus(Shape::Arc(centre, 18, 195 * DEGREES, 60 * DEGREES, 5));
    Shape icon = bulb.Union(Shape::RoundedRect({50, 94, 28, 7}, 3.5f))
                     .Union(Shape::RoundedRect({52, 104, 24, 7}, 3.5f))
                     .Union(Shape::RoundedRect({57, 114, 14, 6}, 3));
    for (float angle : {-150.0f, -90.0f, -30.0f}) {
        const Point direction{std::cos(angle * DEGREES), std::sin(angle * DEGREES)};
        icon = icon.Union(Shape::Capsule({centre.x + direction.x * 36, centre.y + direction.y * 36},
                                         {centre.x + direction.x * 46, centre.y + direction.y * 46}, 3.5f));
    }
    return Icon(icon);
}

gfx::Canvas MenuIcon() {
    Shape bars = Shape::RoundedRect({24, 34, 80, 14}, 7);
    for (float top : {57.0f, 80.0f}) bars = bars.Union(Shape::RoundedRect({24, top, 80, 14}, 7));
    return Icon(bars);
}

gfx::Canvas AutoCompleteIcon() {
    return Icon(Shape::Capsule({26, 104}, {68, 62}, 7)
                    .Union(Shape::Star({86, 42}, 5, 24, 10))
                    .Union(Shape::Star({44, 30}, 4, 10, 3))
                    .Union(Shape::Star({104, 84}, 4, 9, 2.5f)));
}

gfx::Canvas CloseIcon() {
    return Icon(Shape::Capsule({36, 36}, {92, 92}, 9).Union(Shape::Capsule({92, 36}, {36, 92}, 9)));
}

gfx::Canvas CheckIcon() {
    return Icon(Shape::Capsule({30, 68}, {54, 92}, 10).Union(Shape::Capsule({54, 92}, {100, 38}, 10)));
}

gfx::Canvas CoinIcon() {
    const Point centre{64, 64};
    gfx::Canvas coin(ICON_SIZE, ICON_SIZE);
    coin.Fill(Shape::Circle({centre.x + 2, centre.y + 4}, 56).Softened(6), gfx::Color::Hex(0x000000, 0.3f));
    coin.Fill(Shape::Circle(centre, 56), gfx::Color::Hex(0xa86a08));
    coin.Fill(Shape::Circle(centre, 52), [centre](float x, float y) {
        const float light = std::clamp(0.5f - ((x - centre.x) + (y - centre.y)) / 150, 0.0f, 1.0f);
        return gfx::Color::Lerp(gfx::Color::Hex(0xe09a12), gfx::Color::Hex(0xffe27a), light);
    });
    coin.Fill(Shape::Circle(centre, 40).InnerStroke(4), gfx::Color::Hex(0xb97a10));
    coin.Fill(Shape::Star(centre, 5, 26, 11), gfx::Color::Hex(0xfff3c0));
    return coin;
}

gfx::Canvas TrophyIcon() {
    const Shape cup = Shape::Polygon({{30, 24}, {98, 24}, {88, 66}, {40, 66}}).Union(Shape::Circle({64, 62}, 24));
    const Shape handles = Shape::Arc({30, 44}, 16, 90 * DEGREES, 180 * DEGREES, 8)
                              .Union(Shape::Arc({98, 44}, 16, -90 * DEGREES, 180 * DEGREES, 8));
    const Shape stem = Shape::RoundedRect({56, 84, 16, 18}, 3).Union(Shape::RoundedRect({38, 100, 52, 14}, 5));
    return Icon(cup.Union(handles).Union(stem));
}

gfx::Canvas StarIcon(bool filled) {
    const Shape star = Shape::Star({64, 68}, 5, 58, 24);
    // The empty star keeps its outline, so the row of five reads as a scale.
    return Icon(filled ? star : star.Minus(Shape::Star({64, 68}, 5, 44, 17)));
}

}  // namespace uigen
