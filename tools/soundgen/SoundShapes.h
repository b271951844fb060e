#pragma once
// Shapes the effects are drawn with.
#include <cmath>
#include <numbers>

namespace soundgen {

inline constexpr double TWO_PI = 2 * std::numbers::pi;

// Rises over `attack` seconds, then dies away with time constant `decay`.
inline double Envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

}  // namespace soundgen
