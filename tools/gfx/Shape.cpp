/*
 * Builds shapes as a bounding rectangle paired with a function giving the distance to the edge.
 * The factories make the basic distances, and the modifiers wrap copies of them in new functions,
 * so a combined shape does not depend on the ones it came from. Coverage turns the final distance
 * into an opacity at a pixel centre. Each step must keep the rectangle large enough for the region
 * its function describes.
 */
#include "tools/gfx/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfx {
namespace {

// std::hypot guards against overflow at a cost these small distances never need.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Rect Enclosing(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.w, b.x + b.w);
    const float bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

Rect Inflated(const Rect& r, float amount) {
    return {r.x - amount, r.y - amount, r.w + 2 * amount, r.h + 2 * amount};
}

float SegmentDistance(Point p, Point a, Point b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = p.x - a.x;
    const float wy = p.y - a.y;
    const float lengthSquared = ex * ex + ey * ey;
    // The clamp makes points beyond either end measure to that end, which is what rounds a
    // capsule's caps. A segment of no length takes t = 0 and measures to the point `a`.
    const float t = lengthSquared > 0 ? std::clamp((wx * ex + wy * ey) / lengthSquared, 0.0f, 1.0f)
                                      : 0.0f;
    return Length(wx - ex * t, wy - ey * t);
}

}  // namespace

Shape::Shape(Rect bounds, DistanceFunction distance)
    : _bounds(bounds), _distance(std::move(distance)) {}

Shape Shape::RoundedRect(Rect rect, float radius) {
    const float halfW = rect.w / 2;
    const float halfH = rect.h / 2;
    const float cx = rect.x + halfW;
    const float cy = rect.y + halfH;
    // A radius above half the shorter side would make the inner box below negative, so it is
    // capped there: a 20 x 10 rectangle gets at most 5.
    radius = std::min({radius, halfW, halfH});
    return {rect, [=](float x, float y) {
                // Measures from the box that the corner centres span. For a 20 x 10 rectangle with
                // radius 2, that box reaches 8 by 3 from the middle; a point 12 to the right has
                // qx = 4 and qy = -3, so its distance is 4 - 2 = 2.
                const float qx = std::abs(x - cx) - (halfW - radius);
                const float qy = std::abs(y - cy) - (halfH - radius);
                const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape Shape::Circle(Point centre, float radius) {
    return {{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
            [=](float x, float y) { return Length(x - centre.x, y - centre.y) - radius; }};
}

Shape Shape::Ellipse(Point centre, float radiusX, float radiusY) {
    // Close to the true distance near the edge, which is all anti-aliasing needs.
    return {{centre.x - radiusX, centre.y - radiusY, 2 * radiusX, 2 * radiusY},
            [=](float x, float y) {
                const float px = x - centre.x;
                const float py = y - centre.y;
                const float k0 = Length(px / radiusX, py / radiusY);
                const float k1 = Length(px / (radiusX * radiusX), py / (radiusY * radiusY));
                // At the exact centre k1 is 0 and the quotient undefined, so the shorter radius
                // stands in as the depth.
                return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radiusX, radiusY);
            }};
}

Shape Shape::Capsule(Point from, Point to, float radius) {
    const Rect ends{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                    std::abs(to.y - from.y)};
    return {Inflated(ends, radius),
            [=](float x, float y) { return SegmentDistance({x, y}, from, to) - radius; }};
}

Shape Shape::Polygon(std::vector<Point> corners) {
    // Starts from the first corner, not an empty rectangle, which would pull the origin into the
    // bounds. There must be at least one corner.
    Rect bounds{corners.front().x, corners.front().y, 0, 0};
    for (const Point& c : corners) bounds = Enclosing(bounds, {c.x, c.y, 0, 0});
    return {bounds, [corners = std::move(corners)](float x, float y) {
                float nearest = INFINITY;
                bool inside = false;
                for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                    const Point& a = corners[i];
                    const Point& b = corners[j];
                    nearest = std::min(nearest, SegmentDistance({x, y}, a, b));
                    // Each edge that a ray to the right crosses flips `inside`. Comparing with >
                    // on both ends counts a corner shared by two edges consistently and skips
                    // horizontal edges, so the division never meets a zero height.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Shape::Arc(Point centre, float radius, float startAngle, float sweep, float thickness) {
    const float half = thickness / 2;
    const Point start{centre.x + radius * std::cos(startAngle), centre.y + radius * std::sin(startAngle)};
    const float endAngle = startAngle + sweep;
    const Point end{centre.x + radius * std::cos(endAngle), centre.y + radius * std::sin(endAngle)};
    const float outer = radius + half;
    return {{centre.x - outer, centre.y - outer, 2 * outer, 2 * outer}, [=](float x, float y) {
                const float dx = x - centre.x;
                const float dy = y - centre.y;
                constexpr float TURN = 2 * std::numbers::pi_v<float>;
                // Angle from the start of the arc, wrapped into one turn. The two added turns keep
                // fmod's argument positive: from a start of 3π/2, a point at angle 0 gives -3π/2 +
                // 4π = 5π/2, which wraps to π/2.
                const float along = std::fmod(std::atan2(dy, dx) - startAngle + 2 * TURN, TURN);
                if (along <= sweep) return std::abs(Length(dx, dy) - radius) - half;
                return std::min(Length(x - start.x, y - start.y),
                                Length(x - end.x, y - end.y)) - half;
            }};
}

Shape Shape::Star(Point centre, int points, float outerRadius, float innerRadius) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -π/2, straight up with y pointing down, and alternates outer and inner
        // corners: 5 points give 10 corners 36 degrees apart.
        const float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

Shape Shape::InnerStroke(float width) const {
    return {_bounds, [d = _distance, width](float x, float y) {
                const float inside = d(x, y);
                // With width 4, a point 2 inside gives max(-2, -2) = -2 and is kept, while one 6
                // inside gives max(-6, 2) = 2 and falls in the hole.
                return std::max(inside, -inside - width);
            }};
}

Shape Shape::Grown(float amount) const {
    // A negative amount shrinks the shape, and the old bounds then still enclose it.
    return {Inflated(_bounds, std::max(amount, 0.0f)),
            [d = _distance, amount](float x, float y) { return d(x, y) - amount; }};
}

Shape Shape::Softened(float width) const {
    // Coverage then fades from 1 to 0 between width / 2 inside and width / 2 outside, so 6 spans
    // -3 to 3. Distances are scaled from here on, so an amount given to Grown afterwards counts in
    // units of `width` pixels.
    return {Inflated(_bounds, width),
            [d = _distance, width](float x, float y) { return d(x, y) / width; }};
}

Shape Shape::Union(const Shape& other) const {
    return {Enclosing(_bounds, other._bounds), [a = _distance, b = other._distance](float x, float y) {
                return std::min(a(x, y), b(x, y));
            }};
}

Shape Shape::Intersection(const Shape& other) const {
    // The result lies within this shape, so its own bounds are enough.
    return {_bounds, [a = _distance, b = other._distance](float x, float y) {
                return std::max(a(x, y), b(x, y));
            }};
}

Shape Shape::Minus(const Shape& other) const {
    return {_bounds, [a = _distance, b = other._distance](float x, float y) {
                return std::max(a(x, y), -b(x, y));
            }};
}

float Shape::Coverage(float x, float y) const {
    // Gives one half right on the edge, full cover from half a pixel inside and none from half a
    // pixel outside.
    return std::clamp(0.5f - _distance(x, y), 0.0f, 1.0f);
}

float BandAndGlow(float d, float band, float inside, float glowWidth, float glowPeak) {
    // With band 4 and inside 2, opacity climbs from 0 at d = -2 to 1 at d = -1 and drops from 1 at
    // 3.5 to 0 at 4.5.
    const float solid = std::clamp(band + 0.5f - d, 0.0f, 1.0f) * std::clamp(d + inside, 0.0f, 1.0f);
    const float glow = d > band ? glowPeak * std::exp(-((d - band) / glowWidth) * ((d - band) / glowWidth)) : 0;
    // Taking the larger, not the sum, joins the band's fading edge to the glow without exceeding
    // the stronger of the two.
    return std::max(solid, glow);
}

}  // namespace gfx
