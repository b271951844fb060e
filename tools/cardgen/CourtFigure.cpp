#include "tools/cardgen/CourtFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/cardgen/CourtOrnament.h"

namespace cardgen {
namespace {

using gfx::Color;
using gfx::Point;
using gfx::Shape;

// Places figure units (x right, y up from the base line) on the canvas and clips every fill.
class Figure {
public:
    // Canvas, clip and colours are kept by reference, so they must outlive the Figure. It is meant
    // to live for one drawing call.
    Figure(gfx::Canvas& canvas, Point base, float scale, const Shape& clip, const FigureColors& colors)
        : _canvas(canvas), _base(base), _scale(scale), _clip(clip), colors(colors) {}

    // Flips y, since canvas rows grow downwards: with base (100, 200) and scale 2, At(10, 30) is
    // (120, 140).
    Point At(float x, float y) const { return {_base.x + x * _scale, _base.y - y * _scale}; }
    float Len(float units) const { return units * _scale; }

    void Fill(const Shape& shape, Color color) { _canvas.Fill(shape.Intersection(_clip), color); }
    void Fill(const Shape& shape, const gfx::Canvas::Paint& paint) { _canvas.Fill(shape.Intersection(_clip), paint); }
    // The outline stays inside the shape, so neighbouring parts do not blur into each other.
    void Outlined(const Shape& shape, Color color) {
        Fill(shape, colors.line);
        Fill(shape.Grown(-Len(1.6f)), color);
    }
    Shape Circle(float x, float y, float r) const { return Shape::Circle(At(x, y), Len(r)); }
    Shape Ellipse(float x, float y, float rx, float ry) const { return Shape::Ellipse(At(x, y), Len(rx), Len(ry)); }
    Shape Stick(float x1, float y1, float x2, float y2, float r) const {
        return Shape::Capsule(At(x1, y1), At(x2, y2), Len(r));
    }
    Shape Box(float left, float bottom, float width, float height, float radius) const {
        const Point topLeft = At(left, bottom + height);
        return Shape::RoundedRect({topLeft.x, topLeft.y, Len(width), Len(height)}, Len(radius));
    }
    Shape Poly(std::initializer_list<Point> units) const {
        std::vector<Point> corners;
        for (Point p : units) corners.push_back(At(p.x, p.y));
        return Shape::Polygon(corners);
    }

    gfx::Canvas& Canvas() { return _canvas; }
    float Scale() const { return _scale; }

private:
    gfx::Canvas& _canvas;
    Point _base;
    float _scale;
    const Shape& _clip;

public:
    const FigureColors& colors;
};

// Middle of the face, which spans 44 to 80. Features and headwear are offset from it, but the neck
// has fixed heights of 40 to 54, so raising this by more than 10 opens a gap.
constexpr float HEAD_Y = 62;

// A tone of the robe that stands out from it: lighter on a dark robe, darker on a light one.
Color Woven(Color robe) {
    const float luminance = 0.3f * robe.r + 0.59f * robe.g + 0.11f * robe.b;
    return luminance > 0.55f ? robe.Shaded(0.74f) : Color::Lerp(robe, gfx::WHITE, 0.28f);
}

// A woven pattern of small lozenges over the cloth.
void DrawBrocade(Figure& f, const Shape& cloth, Color robe) {
    const Color thread = Woven(robe);
    const Point origin = f.At(0, 0);
    // As fine on the large upright figures as on the small mirrored ones.
    const float cell = std::min(f.Len(9), 11.0f);
    f.Fill(cloth, [=](float x, float y) {
        const float u = (x - origin.x) / cell, v = (y - origin.y) / cell;
        const float du = std::abs(u - std::floor(u) - 0.5f), dv = std::abs(v - std::floor(v) - 0.5f);
        const float lozenge = du + dv;
        return thread.WithAlpha(lozenge < 0.2f ? 1.0f : lozenge < 0.26f ? (0.26f - lozenge) / 0.06f : 0.0f);
    });
}

void DrawRobe(Figure& f, int rank) {
    const Shape body = f.Ellipse(0, -10, 54, 52).Intersection(f.Box(-60, 0, 120, 60, 0));
    f.Outlined(body, f.colors.robe);
    const Shape cloth = body.Grown(-f.Len(4));
    if (rank == 11) {
        // The Jack's tunic: bands of two tones of the robe.
        for (float x = -51; x <= 45; x += 12)
            f.Fill(cloth.Intersection(f.Box(x, 0, 6, 60, 0)), Woven(f.colors.robe));
    } else {
        DrawBrocade(f, cloth, f.colors.robe);
    }
    // Folds of the cloth, darker than the robe.
    for (float x : {-26.0f, 26.0f}) f.Fill(f.Stick(x, 2, x * 0.8f, 28, 1.2f), f.colors.robe.Shaded(0.72f));
    // A gold edging all round, and the hem.
    f.Fill(body.Grown(-f.Len(1.6f)).InnerStroke(f.Len(2.2f)), f.colors.metal);
    f.Fill(body.Intersection(f.Box(-60, 0, 120, 3, 0)), f.colors.metal);
    // The front band of the robe, the colour of the metal, set with stones.
    f.Outlined(f.Poly({{-9, 0}, {9, 0}, {6, 40}, {-6, 40}}), f.colors.metal);
    for (float y : {6.0f, 30.0f}) {
        f.Fill(f.Circle(0, y, 2.6f), f.colors.line);
        f.Fill(f.Circle(0, y, 1.7f), f.colors.lining);
    }
    if (rank == 13) {
        // The King's ermine mantle over the shoulders, white fur with black tails.
        for (float side : {-1.0f, 1.0f}) {
            const Shape fur = f.Poly({{side * 12, 44}, {side * 44, 30}, {side * 50, 12}, {side * 38, 10},
                                      {side * 30, 28}, {side * 12, 36}});
            f.Outlined(fur, f.colors.lining);
            for (const Point tail : {Point{side * 24, 37}, Point{side * 38, 27}, Point{side * 43, 16}})
                f.Fill(f.Poly({{tail.x, tail.y + 2.5f}, {tail.x + 1.6f, tail.y - 2}, {tail.x - 1.6f, tail.y - 2}}),
                       f.colors.line);
        }
        f.Outlined(f.Ellipse(0, 40, 28, 9), f.colors.lining);
        for (float x : {-18.0f, -6.0f, 6.0f, 18.0f}) f.Fill(f.Stick(x, 41, x, 37, 1.1f), f.colors.line);
    } else if (rank == 12) {
        // The Queen's square neckline edged in gold, and a necklace of pearls with a drop.
        f.Outlined(f.Poly({{-18, 44}, {18, 44}, {13, 34}, {-13, 34}}), f.colors.lining);
        f.Fill(f.Poly({{-18, 44}, {18, 44}, {13, 34}, {-13, 34}}).Grown(-f.Len(1.6f)).InnerStroke(f.Len(1.8f)),
               f.colors.metal);
        for (int i = -4; i <= 4; ++i) {
            const float x = static_cast<float>(i) * 3.6f;
            f.Outlined(f.Circle(x, 41 - 0.18f * x * x / 3.6f, 1.8f), gfx::WHITE);
        }
        f.Outlined(f.Circle(0, 33, 3.6f), f.colors.metal);
    } else {
        // The Jack's pointed collar.
        f.Outlined(f.Poly({{-22, 44}, {0, 32}, {0, 44}}), f.colors.lining);
        f.Outlined(f.Poly({{22, 44}, {0, 32}, {0, 44}}), f.colors.lining);
    }
}

void DrawHead(Figure& f, int rank) {
    // Long hair behind, falling to the shoulders on either side of the neck.
    if (rank == 12) f.Outlined(f.Ellipse(0, HEAD_Y - 4, 20, 26).Minus(f.Box(-9, 30, 18, HEAD_Y - 40, 4)), f.colors.hair);
    f.Outlined(f.Box(-6, 40, 12, 14, 3), f.colors.skin);                          // neck
    f.Outlined(f.Ellipse(0, HEAD_Y, 15, 18), f.colors.skin);
    if (rank == 11) {
        // Short hair with locks over the ears.
        f.Outlined(f.Ellipse(0, HEAD_Y + 10, 15, 9).Intersection(f.Box(-20, HEAD_Y + 6, 40, 20, 0)), f.colors.hair);
        for (float side : {-1.0f, 1.0f}) f.Outlined(f.Ellipse(side * 13, HEAD_Y + 1, 4, 8), f.colors.hair);
    }
    const Color rosy = Color::Lerp(f.colors.skin, Color::Hex(0xe0506a), 0.35f);
    const Color shade = f.colors.skin.Shaded(0.78f);
    for (float side : {-1.0f, 1.0f}) {
        // Eyes with their whites, brows, and a blush.
        f.Fill(f.Ellipse(side * 5.5f, HEAD_Y + 2, 3.0f, 2.0f), f.colors.line);
        f.Fill(f.Ellipse(side * 5.5f, HEAD_Y + 2, 2.2f, 1.3f), gfx::WHITE);
        f.Fill(f.Circle(side * 5.2f, HEAD_Y + 2, 1.2f), f.colors.line);
        f.Fill(f.Stick(side * 3, HEAD_Y + 6.5f, side * 8.5f, HEAD_Y + 7.2f, 0.8f), f.colors.hair.Shaded(0.8f));
        f.Fill(f.Circle(side * 8, HEAD_Y - 5, 3.2f), rosy.WithAlpha(0.55f));
    }
    f.Fill(f.Stick(0.8f, HEAD_Y + 1, 1.6f, HEAD_Y - 4, 0.7f), shade);
    f.Fill(f.Stick(-3, HEAD_Y - 9, 3, HEAD_Y - 9, 1.1f), Color::Lerp(f.colors.skin, Color::Hex(0xa0303a), 0.6f));
    if (rank == 12) {
        // Locks in the hair beside the cheeks.
        for (float side : {-1.0f, 1.0f})
            f.Fill(f.Stick(side * 17.5f, HEAD_Y + 6, side * 18.5f, HEAD_Y - 20, 0.7f), f.colors.hair.Shaded(0.7f));
    }
    if (rank == 11) {
        // The Jack's thin moustache.
        for (float side : {-1.0f, 1.0f})
            f.Fill(f.Stick(0, HEAD_Y - 6.5f, side * 5.5f, HEAD_Y - 8, 0.9f), f.colors.hair);
    }
    if (rank == 13) {
        // Beard and moustache.
        f.Outlined(f.Ellipse(0, HEAD_Y - 10, 14, 13).Intersection(f.Box(-20, HEAD_Y - 30, 40, 22, 0)), f.colors.hair);
        // Its curls, and the moustache.
        for (float x : {-7.0f, 0.0f, 7.0f})
            f.Fill(f.Stick(x, HEAD_Y - 12, x * 0.8f, HEAD_Y - 20, 0.7f), f.colors.hair.Shaded(0.7f));
        for (float side : {-1.0f, 1.0f})
            f.Fill(f.Stick(0, HEAD_Y - 6, side * 7, HEAD_Y - 8, 2.0f), f.colors.hair.Shaded(0.8f));
    }
}

void DrawHeadwear(Figure& f, int rank) {
    // The face ends at 80, so headwear based at 75 or 76 overlaps the top of the head and leaves
    // no gap.
    const float top = rank == 11 ? HEAD_Y + 13 : HEAD_Y + 14;
    DrawCourtOrnament(f.Canvas(), rank, f.At(0, top), f.Scale() * 0.56f,
                      {f.colors.metal, f.colors.metalShadow, f.colors.robe});
}

// The sleeve reaching from the shoulder to the hand that holds the rank's item.
void DrawHand(Figure& f, float x, float y) {
    const float side = x > 0 ? 1.0f : -1.0f;
    f.Outlined(f.Stick(side * 22, 32, x - side * 2, y - 1, 7), f.colors.robe.Shaded(0.85f));
    f.Outlined(f.Stick(x - side * 6, y - 1, x - side * 3, y - 1, 5.5f), f.colors.metal);  // the cuff
    f.Outlined(f.Ellipse(x, y, 6, 5.5f), f.colors.skin);
}

void DrawHeldItem(Figure& f, int rank) {
    // In each branch the hand is drawn last, so it closes over the shaft or stem.
    if (rank == 13) {
        // Sceptre with an orb and a cross.
        f.Outlined(f.Stick(34, 4, 34, 74, 2.6f), f.colors.metal);
        f.Outlined(f.Circle(34, 78, 6), f.colors.metal);
        f.Outlined(f.Stick(34, 82, 34, 91, 1.8f), f.colors.metal);
        f.Outlined(f.Stick(30, 87, 38, 87, 1.8f), f.colors.metal);
        DrawHand(f, 34, 30);
    } else if (rank == 12) {
        // A flower: stem, leaf and five petals.
        const Color leaf = Color::Hex(0x3f8f4a);
        f.Outlined(f.Stick(-34, 10, -34, 64, 1.8f), leaf);
        f.Outlined(f.Ellipse(-28, 50, 6, 3), leaf);
        for (int i = 0; i < 5; ++i) {
            // Petals stand 72 degrees apart. Sine for x and cosine for y put the first one
            // straight up, at (-34, 78); the metal centre then covers the spot where they meet.
            const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 5;
            f.Outlined(f.Circle(-34 + 6 * std::sin(a), 72 + 6 * std::cos(a), 4.5f), f.colors.robe);
        }
        f.Outlined(f.Circle(-34, 72, 3.2f), f.colors.metal);
        DrawHand(f, -34, 30);
    } else {
        // Halberd: a wooden shaft with an axe blade and a spike.
        f.Outlined(f.Stick(35, 2, 35, 80, 2.3f), Color::Hex(0x8a5a2b));
        const Color steel = Color::Hex(0xd7dde3);
        f.Outlined(f.Poly({{35, 93}, {39, 80}, {31, 80}}), steel);
        // The blade starts at x = 37, just inside the shaft's edge at 37.3, so the two touch.
        f.Outlined(f.Poly({{37, 78}, {48, 84}, {50, 70}, {37, 68}}), steel);
        DrawHand(f, 35, 30);
    }
}

}  // namespace

void DrawCourtFigure(gfx::Canvas& canvas, int rank, gfx::Point base, float scale, const gfx::Shape& clip,
                     const FigureColors& colors, const gfx::Canvas& emblem, gfx::Color emblemTint) {
    Figure f(canvas, base, scale, clip, colors);
    DrawRobe(f, rank);
    const Point chest = f.At(0, 18);
    // The radius follows the emblem's height in canvas pixels, not figure units, so the caller
    // must size the emblem to suit the scale. A 20 px emblem gets a disc of radius 14.4, less 1.6
    // units of outline.
    f.Fill(Shape::Circle(chest, emblem.Height() * 0.72f), colors.line);
    f.Fill(Shape::Circle(chest, emblem.Height() * 0.72f - f.Len(1.6f)), colors.lining);
    canvas.DrawCentred(emblem, chest, emblemTint);
    DrawHead(f, rank);
    DrawHeadwear(f, rank);
    DrawHeldItem(f, rank);
}

}  // namespace cardgen
