/*
 * Computes noise by hashing lattice coordinates with the seed, not by stepping a generator, so
 * points can be asked for in any order. Smooth blends the four White values around a point.
 * Fractal adds up Smooth at finer and finer scales.
 */
#include "tools/gfx/Noise.h"

#include <cmath>

namespace gfx {
namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Noise::Noise(std::uint32_t seed) : _seed(seed) {}

float Noise::White(int x, int y) const {
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return static_cast<float>(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), _seed) >> 8) /
           static_cast<float>(1u << 24);
}

float Noise::Smooth(float x, float y) const {
    // Floor, not a cast, keeps cells even across zero: -0.25 lies in cell -1 at 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = SmoothStep(x - fx);
    const float ty = SmoothStep(y - fy);
    const float top = White(ix, iy) + (White(ix + 1, iy) - White(ix, iy)) * tx;
    const float bottom = White(ix, iy + 1) + (White(ix + 1, iy + 1) - White(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves) const {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Smooth(x, y) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Brings the sum back to 0..1: three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave
    // is needed.
    return sum / total;
}

}  // namespace gfx
