/*
 * Implements the affine transform's composition, inversion and decomposition, plus interpolation
 * and tolerant comparison of floats.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

// Scales first, then rotates, then translates. With 90 degrees and scale (2, 1), the point (1, 0)
// goes to (0, 2) before t is added.
Affine2D Affine2D::TRS(Vec2 t, float rotationDegrees, Vec2 s) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The product applies `o` first and this transform second.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        const float inf = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, inf, inf};
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2D::RotationDegrees() const { return std::atan2(b, a) * 180.f / std::numbers::pi_v<float>; }

// The x scale is a length and so never negative; a mirroring shows up in y. A scale of (-2, 3) has
// determinant -6 and reads back as (2, -3), with the half turn left to RotationDegrees.
Vec2 Affine2D::Scale() const {
    const float sx = std::sqrt(a * a + b * b);
    return {sx, sx == 0 ? std::sqrt(c * c + d * d) : (a * d - b * c) / sx};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The comparison is strict, so without the floor two zeros would not count as equal.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace engine
