/*
 * Turns a frequency and a q into filter coefficients, then filters one sample at a time from the
 * last two inputs and outputs. The setters leave that history alone, so a sweep goes on without a
 * restart.
 */
#include "tools/soundgen/Biquad.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/Wave.h"

namespace soundgen {
namespace {

struct Angles {
    double cosine;
    double alpha;
};

// Expects a frequency between 0 and half the sample rate and a positive q, which keep alpha
// positive. A larger q narrows the band.
Angles AnglesFor(double frequency, double q) {
    const double w = 2 * std::numbers::pi * frequency / Wave::SAMPLE_RATE;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

void Biquad::SetLowPass(double frequency, double q) {
    const auto [c, alpha] = AnglesFor(frequency, q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double frequency, double q) {
    const auto [c, alpha] = AnglesFor(frequency, q);
    // Unit gain at the centre frequency.
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double frequency, double q) {
    const auto [c, alpha] = AnglesFor(frequency, q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighShelf(double frequency, double q, double gainDb) {
    const auto [c, alpha] = AnglesFor(frequency, q);
    // The square root of the linear gain: 20 dB gives about 3.16, and the highest frequencies are
    // scaled by its square, 10.
    const double a = std::pow(10.0, gainDb / 40);
    const double root = 2 * std::sqrt(a) * alpha;
    Set(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - root),
        (a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root);
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 here spares Process a division per sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

float Biquad::Process(float input) {
    const double y = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values shift first, or they would be lost.
    _x2 = _x1;
    _x1 = input;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

}  // namespace soundgen
