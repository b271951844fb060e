/*
 * Paints each table surface by computing every pixel from its position and seeded noise, so the
 * same seed gives the same picture. The functions share one pattern: a FillWhole callback mixes
 * noise at several scales into a colour and darkens it with Vignette. NightSky and Leather then
 * draw shapes over the finished surface, which therefore escape that darkening.
 */
#include "tools/uigen/Backgrounds.h"

#include <algorithm>
#include <cmath>

#include "tools/gfx/Noise.h"

namespace uigen {
namespace {

using gfx::Color;

// Eases from 0 to 1 between the two limits, flat at both ends: a quarter of the way gives 0.16,
// halfway 0.5. The limits must differ, as their distance is the divisor.
float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Brightness that draws the eye to the middle of the table, where the cards are.
float Vignette(float x, float y) {
    // Both axes are scaled to -1..1, and r is 0 in the middle and 1 in the corners. Brightness
    // stays at 1.08 up to r = 0.25 and falls to 0.63 in the corners.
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
        // The unequal divisors stretch the noise to four times as long down the cloth as across,
        // which makes threads of it.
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
        // Planks are 144 px wide: x = 300 falls on plank 2 with u = 12. The cap keeps an x at the
        // right edge on the last plank.
        const int plank = std::min(PLANKS - 1, static_cast<int>(x / PLANK_WIDTH));
        const float u = x - plank * PLANK_WIDTH;
        // Rings cut lengthwise show as stripes along the plank that wander slowly.
        const float wander = noise.Fractal(u / 70 + plank * 9.0f, y / 260, 3) * 26;
        // The fourth power narrows the stripes: a sine of 0 gives 0.06 rather than 0.5. The
        // plank's own phase keeps stripes from running on across a seam.
        const float ring = std::pow(0.5f + 0.5f * std::sin(u * 0.3f + wander + plank * 2.3f), 4.0f);
        // The offset takes each plank's fibres from a different stretch of the noise, so
        // neighbours do not match.
        const float fibres = noise.Fractal(u / 2.5f + plank * 40.0f, y / 70, 3);
        // Depends on the plank alone, so a whole board is evenly lighter or darker than the next.
        const float tone = 0.92f + 0.16f * noise.White(plank, 0);
        const float edge = std::min(u, PLANK_WIDTH - u);
        // Drops to 0.45 right at a plank's side and is back to full brightness 3 px in.
        const float seam = 0.45f + 0.55f * SmoothStep(0.0f, 3.0f, edge);
        const Color grain = Color::Lerp(light, dark, std::clamp(0.5f * ring + 0.6f * fibres - 0.1f, 0.0f, 1.0f));
        return grain.Shaded(tone * seam * Vignette(x, y));
    });
    return wood;
}

gfx::Canvas Slate(std::uint32_t seed) {
    const Color base = Color::Hex(0x3b4750);
    gfx::Canvas slate(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    slate.FillWhole([&](float x, float y) {
        // Layers run across the table, slightly tilted and wavering.
        const float layers = noise.Fractal(x / 400, (y + x * 0.08f) / 14, 4) - 0.5f;
        const float cloud = noise.Fractal(x / 140, y / 140, 3) - 0.5f;
        const float grain = noise.White(static_cast<int>(x), static_cast<int>(y)) - 0.5f;
        // Adding 0.5 undoes the subtraction above, so the noise value itself is the blend between
        // the two stones.
        const Color stone = Color::Lerp(base, Color::Hex(0x2c3a45), 0.5f + cloud);
        return stone.Shaded((1 + layers * 0.16f + grain * 0.05f) * Vignette(x, y));
    });
    return slate;
}

gfx::Canvas NightSky(std::uint32_t seed) {
    const Color top = Color::Hex(0x0b1030);
    const Color bottom = Color::Hex(0x2a1648);
    gfx::Canvas sky(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    sky.FillWhole([&](float x, float y) {
        const Color ground = Color::Lerp(top, bottom, SmoothStep(0.0f, 1.0f, y / BACKGROUND_HEIGHT));
        // The band crosses from the upper left to the lower right.
        const float across = (x * 0.8f - y * 0.45f + 250) / 150;
        // The exponential is 1 on the band's centre line and falls to 0.37 about 163 px to either
        // side; the noise breaks the glow into clouds.
        const float band = std::exp(-across * across) * noise.Fractal(x / 60, y / 60, 4);
        const Color glow = Color::Lerp(ground, Color::Hex(0x7d86c9), std::clamp(band * 0.55f, 0.0f, 1.0f));
        const float sparkle = noise.White(static_cast<int>(x), static_cast<int>(y));
        // Values past the threshold are stretched from 0 upwards, so stars differ in brightness:
        // 0.99825 gives 0.5.
        const float star = sparkle > 0.9965f ? (sparkle - 0.9965f) / 0.0035f : 0.0f;
        // Stars are blended in after the vignette, so they keep their brightness near the edges,
        // and the band term makes them stronger inside the band.
        return Color::Lerp(glow.Shaded(Vignette(x, y)), Color::Hex(0xfff8e6), std::min(1.0f, star * (0.5f + band)));
    });
    // A few bright stars with a soft halo.
    for (int i = 0; i < 26; ++i) {
        // The star's index with a fixed second number for x, y and size gives each star its own
        // values, the same on every run with that seed.
        const gfx::Point at{noise.White(i, 501) * BACKGROUND_WIDTH, noise.White(i, 502) * BACKGROUND_HEIGHT};
        const float size = 0.8f + 1.4f * noise.White(i, 503);
        // The halo, four times the core's radius, goes first so that the core lies on top of it.
        sky.Fill(gfx::Shape::Circle(at, size * 4).Softened(size * 6), Color::Hex(0xb8c4ff, 0.18f));
        sky.Fill(gfx::Shape::Circle(at, size), Color::Hex(0xffffff, 0.95f));
    }
    return sky;
}

gfx::Canvas Marble(std::uint32_t seed) {
    const Color stone = Color::Hex(0x18302c);
    const Color vein = Color::Hex(0xc9d8cf);
    gfx::Canvas marble(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    marble.FillWhole([&](float x, float y) {
        const float turbulence = noise.Fractal(x / 300, y / 300, 5) * 4;
        // The sine crosses zero along winding lines, and these become the veins. The same
        // turbulence bends both sets, so they seem to flow together.
        const float wave = std::abs(std::sin((x * 0.6f + y) / 160 + turbulence));
        const float fine = std::abs(std::sin((x - y * 0.5f) / 70 + turbulence * 1.6f));
        // High powers keep only what is close to those lines: at 0.1 from zero the broad veins
        // keep 0.35 of their strength, the fine ones 0.08.
        const float veins = std::pow(1 - wave, 10.0f) * 0.5f + std::pow(1 - fine, 24.0f) * 0.18f;
        const float cloud = noise.Fractal(x / 70, y / 70, 3) - 0.5f;
        const Color ground = stone.Shaded(1 + cloud * 0.35f);
        return Color::Lerp(ground, vein, std::clamp(veins, 0.0f, 1.0f)).Shaded(Vignette(x, y));
    });
    return marble;
}

gfx::Canvas Leather(std::uint32_t seed) {
    constexpr float SEAM = 22;
    const Color base = Color::Hex(0x8a5230);
    gfx::Canvas leather(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    const gfx::Noise noise(seed);
    leather.FillWhole([&](float x, float y) {
        // Pebbles: small bumps lit from above, with creases between them.
        const float pebble = noise.Smooth(x / 3.2f, y / 3.2f);
        // The difference between two points 1.2 px apart vertically is the slope of the bump;
        // level ground gives 0 and no change in light.
        const float lit = noise.Smooth(x / 3.2f, (y - 1.2f) / 3.2f) - pebble;
        const float patina = noise.Fractal(x / 120, y / 120, 3) - 0.5f;
        const float edge = std::min({x, y, BACKGROUND_WIDTH - x, BACKGROUND_HEIGHT - y});
        // Darkens a strip from 17 to 27 px inside the edge, as if pressed in, with the stitches
        // along its middle at 22.
        const float press = edge > SEAM - 5 && edge < SEAM + 5 ? 0.9f : 1.0f;
        return base.Shaded((0.92f + pebble * 0.12f + lit * 0.5f + patina * 0.25f) * press * Vignette(x, y));
    });
    // The stitches of the seam, light thread in short dashes.
    const Color thread = Color::Hex(0xe9d3a6, 0.9f);
    const float right = BACKGROUND_WIDTH - SEAM;
    const float foot = BACKGROUND_HEIGHT - SEAM;
    // Dashes of 8 px every 16, the first from 26 to 34. The limit counts the dash's full length,
    // so none runs past the side seam.
    for (float t = SEAM + 4; t + 8 < right; t += 16) {
        leather.Fill(gfx::Shape::Capsule({t, SEAM}, {t + 8, SEAM}, 1.4f), thread);
        leather.Fill(gfx::Shape::Capsule({t, foot}, {t + 8, foot}, 1.4f), thread);
    }
    for (float t = SEAM + 4; t + 8 < foot; t += 16) {
        leather.Fill(gfx::Shape::Capsule({SEAM, t}, {SEAM, t + 8}, 1.4f), thread);
        leather.Fill(gfx::Shape::Capsule({right, t}, {right, t + 8}, 1.4f), thread);
    }
    return leather;
}

}  // namespace uigen
