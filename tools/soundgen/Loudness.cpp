/*
 * Measures how loud a set of channels is and scales them to a target. Loudness filters copies of
 * the channels, sums their squares per frame and slides a window over the sum for the loudest
 * stretch. MatchLoudness turns the distance to the target into one gain shared by the channels,
 * which keeps their balance, then passes each sample through SoftLimit.
 */
#include "tools/soundgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Wave.h"

namespace soundgen {
namespace {

constexpr float KNEE = 0.708f;     // -3 dBFS
constexpr float CEILING = 0.944f;  // -0.5 dBFS

// The curve leaves the knee with slope 1, so there is no corner: 1.0 becomes 0.708 + 0.236 *
// tanh(1.237), about 0.907.
float SoftLimit(float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= KNEE) return x;
    const float over = (magnitude - KNEE) / (CEILING - KNEE);
    return std::copysign(KNEE + (CEILING - KNEE) * std::tanh(over), x);
}

// The K-weighting of loudness meters: a shelf of +4 dB above 1.7 kHz and a high-pass at 38 Hz.
std::vector<float> Weighted(const std::vector<float>& channel) {
    Biquad shelf, highPass;
    shelf.SetHighShelf(1681.97, 0.7072, 4.0);
    highPass.SetHighPass(38.135, 0.5003);
    std::vector<float> out(channel.size());
    for (std::size_t i = 0; i < channel.size(); ++i) out[i] = highPass.Process(shelf.Process(channel[i]));
    return out;
}

}  // namespace

double Loudness(const std::vector<const std::vector<float>*>& channels) {
    // The first channel sets the frame count, so the others must be at least as long.
    const std::size_t frames = channels.front()->size();
    // A sound shorter than the window is measured whole.
    const std::size_t window = std::min<std::size_t>(frames, std::lround(LOUDNESS_WINDOW_SECONDS * Wave::SAMPLE_RATE));
    if (window == 0) return -std::numeric_limits<double>::infinity();
    // A running sum of squares over the window, all channels counted as one signal.
    std::vector<double> energy(frames, 0.0);
    for (const auto* channel : channels) {
        const std::vector<float> weighted = Weighted(*channel);
        for (std::size_t i = 0; i < frames; ++i) energy[i] += static_cast<double>(weighted[i]) * weighted[i];
    }
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += energy[i];
        if (i >= window) sum -= energy[i - window];
        // Partial windows at the start are not counted.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    const double meanSquare = loudest / static_cast<double>(window * channels.size());
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

void MatchLoudness(const std::vector<std::vector<float>*>& channels, double targetDb) {
    std::vector<const std::vector<float>*> view(channels.begin(), channels.end());
    const double now = Loudness(view);
    // Silence measures as minus infinity, and the gain for it would be infinite.
    if (!std::isfinite(now)) return;
    // Divided by 20 because the gain acts on amplitude: 6 dB up is about 1.995.
    const auto gain = static_cast<float>(std::pow(10.0, (targetDb - now) / 20));
    for (auto* channel : channels)
        for (float& s : *channel) s = SoftLimit(s * gain);
}

}  // namespace soundgen
