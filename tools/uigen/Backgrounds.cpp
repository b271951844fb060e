#include "tools/uigen/Backgrounds.h"

#include <algorithm>
#include <cmath>

#include "tools/gfx/Noise.h"

namespace uigen {
namespace {

using gfx::Color;

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Brightness that draws the eye to the middle of the table, where the cards are.
float Vignette(float x, float y) {
    const float nx = x / BACKGROUND_WIDTH * 2 - 1;
    const float ny = y / BACKGROUND_HEIGHT * 2 - 1;
    const float r = std::sqrt(nx * nx + ny * ny) / std::sqrt(2.0f);
    return 1.08f - 0.45f * SmoothStep(0.25f, 1.0f, r);
}

}  // namespace

gfx::Canvas Felt(Color base, std::uint32_t seed) {
    gfx::Canvas felt(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    felt.FillWhole([&](float x, float y) {
        const float blotches = noise.Fractal(x / 90, y / 90, 4) - 0.5f;
        const float fibres = noise.Fractal(x / 1.5f, y / 6, 2) - 0.5f;
        const float grain = noise.White(static_cast<int>(x), static_cast<int>(y)) - 0.5f;
        return base.Shaded((1 + blotches * 0.12f + fibres * 0.05f + grain * 0.04f) * Vignette(x, y));
    });
    return felt;
}

gfx::Canvas Wood(std::uint32_t seed) {
    constexpr int PLANKS = 4;
    constexpr float PLANK_WIDTH = static_cast<float>(BACKGROUND_WIDTH) / PLANKS;
    const Color light = Color::Hex(0xae7443);
    const Color dark = Color::Hex(0x5a3217);
    gfx::Canvas wood(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    wood.FillWhole([&](float x, float y) {
        const int plank = std::min(PLANKS - 1, static_cast<int>(x / PLANK_WIDTH));
        const float u = x - plank * PLANK_WIDTH;
        // Rings cut lengthwise show as stripes along the plank that wander slowly.
        const float wander = noise.Fractal(u / 70 + plank * 9.0f, y / 260, 3) * 26;
        const float ring = std::pow(0.5f + 0.5f * std::sin(u * 0.3f + wander + plank * 2.3f), 4.0f);
        const float fibres = noise.Fractal(u / 2.5f + plank * 40.0f, y / 70, 3);
        const float tone = 0.92f + 0.16f * noise.White(plank, 0);
        const float edge = std::min(u, PLANK_WIDTH - u);
        const float seam = 0.45f + 0.55f * SmoothStep(0.0f, 3.0f, edge);
        const Color grain = Color::Lerp(light, dark, std::clamp(0.5f * ring + 0.6f * fibres - 0.1f, 0.0f, 1.0f));
        return grain.Shaded(tone * seam * Vignette(x, y));
    });
    return wood;
}

}  // namespace uigen
