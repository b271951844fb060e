/*
 * Carries colours as plain floats that only Shaded clamps, so Lerp with t outside 0..1, or
 * WithAlpha with such an alpha, can leave the range.
 */
#pragma once
// Straight (not premultiplied) RGBA colour with channels in 0..1.
#include <algorithm>
#include <cstdint>

namespace gfx {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // The top byte of `rgb` is ignored: 0x1f6e3a gives 31/255, 110/255 and 58/255, and alpha comes
    // from the second argument alone.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Multiplies the colour channels, keeping alpha: shading and vignettes.
    constexpr Color Shaded(float factor) const {
        return {std::clamp(r * factor, 0.0f, 1.0f), std::clamp(g * factor, 0.0f, 1.0f),
                std::clamp(b * factor, 0.0f, 1.0f), a};
    }

    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace gfx
