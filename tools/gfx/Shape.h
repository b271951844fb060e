#pragma once
// A filled region described by its signed distance (negative inside, in pixels), so every
// edge is anti-aliased the same way and shapes combine with min/max.
#include <functional>
#include <vector>

namespace gfx {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

class Shape {
public:
    using DistanceFunction = std::function<float(float x, float y)>;

    Shape(Rect bounds, DistanceFunction distance);

    static Shape RoundedRect(Rect rect, float radius);
    static Shape Circle(Point centre, float radius);
    static Shape Ellipse(Point centre, float radiusX, float radiusY);
    // A line segment with round ends.
    static Shape Capsule(Point from, Point to, float radius);
    static Shape Polygon(std::vector<Point> corners);
    // A round-capped band along a circle, from startAngle clockwise (y down) over sweep radians.
    static Shape Arc(Point centre, float radius, float startAngle, float sweep, float thickness);
    static Shape Star(Point centre, int points, float outerRadius, float innerRadius);

    // The band of the given width just inside the edge: borders that stay within the shape.
    Shape InnerStroke(float width) const;
    Shape Grown(float amount) const;
    // Widens the anti-aliasing ramp to `width` pixels: soft edges.
    Shape Softened(float width) const;
    Shape Union(const Shape& other) const;
    Shape Intersection(const Shape& other) const;
    Shape Minus(const Shape& other) const;

    float Distance(float x, float y) const { return _distance(x, y); }
    // Fraction of the pixel whose centre is (x, y) that the shape covers.
    float Coverage(float x, float y) const;
    const Rect& Bounds() const { return _bounds; }

private:
    Rect _bounds;
    DistanceFunction _distance;
};

// The opacity at distance `d` outside a shape's edge of a glowing frame: solid over `band`
// pixels, anti-aliased at its outer edge and reaching `inside` pixels in, then a glow from
// `glowPeak` that fades over about `glowWidth` pixels.
float BandAndGlow(float d, float band, float inside, float glowWidth, float glowPeak);

}  // namespace gfx
