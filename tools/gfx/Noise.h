#pragma once
// Repeatable noise from a seed, the same on every machine (no library distributions), so
// generated pictures do not change between builds.
#include <cstdint>

namespace gfx {

class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Independent value in 0..1 for each lattice point.
    float White(int x, int y) const;
    // Smoothly varying value in 0..1, one feature per lattice cell.
    float Smooth(float x, float y) const;
    // Smooth noise summed over octaves of doubling frequency and halving weight, in 0..1.
    float Fractal(float x, float y, int octaves) const;

private:
    std::uint32_t _seed;
};

}  // namespace gfx
