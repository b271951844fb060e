#include "tools/soundgen/Sounds.h"

#include <cmath>
#include <numbers>
#include <random>

#include "tools/soundgen/Biquad.h"

namespace soundgen {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// minstd_rand's sequence is fixed by the standard (library distributions are not), so the
// sounds are the same from every build.
class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : _engine(seed) {}
    float Next() {
        return static_cast<float>(_engine() - std::minstd_rand::min()) /
                   static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min()) * 2.0f - 1.0f;
    }

private:
    std::minstd_rand _engine;
};

// Rises over `attack` seconds, then dies away with time constant `decay`.
double Envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

}  // namespace

Wave CardDeal() {
    Wave wave(0.12);
    WhiteNoise noise(1);
    Biquad band;
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        const double progress = t / wave.Seconds();
        // The air the card cuts through sounds higher as it speeds up.
        band.SetBandPass(1600 + 4200 * progress, 1.1);
        const double env = std::pow(std::min(1.0, t / 0.035), 2) * std::exp(-std::max(0.0, t - 0.035) / 0.028);
        samples[i] = static_cast<float>(band.Process(noise.Next()) * env);
    }
    wave.Normalize(0.6f);
    wave.FadeEnds(0.002, 0.01);
    return wave;
}

Wave CardMove() {
    Wave wave(0.1);
    WhiteNoise noise(2);
    Biquad body;
    body.SetLowPass(900, 0.8);
    Biquad paper;
    paper.SetBandPass(3200, 1.5);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        const float n = noise.Next();
        const double thump = std::sin(TWO_PI * 150 * t) * Envelope(t, 0.002, 0.022) * 0.5;
        const double rustle = body.Process(n) * Envelope(t, 0.0015, 0.02);
        const double edge = paper.Process(n) * Envelope(t, 0.001, 0.008) * 0.35;
        samples[i] = static_cast<float>(thump + rustle + edge);
    }
    wave.Normalize(0.55f);
    wave.FadeEnds(0.001, 0.01);
    return wave;
}

Wave CardFoundation() {
    struct Note {
        double start;
        double frequency;
    };
    // C6 then G6: an open fifth that sounds like a small reward without a melody.
    constexpr Note NOTES[] = {{0.0, 1046.5}, {0.07, 1568.0}};
    // A bell's overtones, each dying faster than the one below it.
    constexpr struct { double ratio, gain, decay; } PARTIALS[] = {{1.0, 1.0, 0.11}, {2.0, 0.35, 0.06}, {3.01, 0.12, 0.035}};
    Wave wave(0.35);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        double sum = 0;
        for (const Note& note : NOTES) {
            const double local = t - note.start;
            if (local < 0) continue;
            for (const auto& partial : PARTIALS)
                sum += std::sin(TWO_PI * note.frequency * partial.ratio * local) * partial.gain *
                       Envelope(local, 0.003, partial.decay);
        }
        samples[i] = static_cast<float>(sum);
    }
    wave.Normalize(0.7f);
    wave.FadeEnds(0.001, 0.04);
    return wave;
}

Wave ButtonClick() {
    Wave wave(0.05);
    WhiteNoise noise(3);
    Biquad band;
    band.SetBandPass(4000, 2.0);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        const double tone = std::sin(TWO_PI * 1700 * t) * Envelope(t, 0.0008, 0.007);
        const double tick = band.Process(noise.Next()) * Envelope(t, 0.0005, 0.003) * 0.6;
        samples[i] = static_cast<float>(tone + tick);
    }
    wave.Normalize(0.5f);
    wave.FadeEnds(0.0005, 0.008);
    return wave;
}

Wave CardUndo() {
    Wave wave(0.15);
    WhiteNoise noise(4);
    Biquad band;
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        const double progress = t / wave.Seconds();
        // The deal's swish played backwards in pitch: the card is taken away.
        band.SetBandPass(5200 - 3800 * progress, 1.2);
        const double env = std::min(1.0, t / 0.02) * std::exp(-std::max(0.0, t - 0.02) / 0.045);
        samples[i] = static_cast<float>(band.Process(noise.Next()) * env);
    }
    wave.Normalize(0.5f);
    wave.FadeEnds(0.002, 0.02);
    return wave;
}

Wave Hint() {
    // E5 rising to B5, soft and round (sine with a little second harmonic): a nudge, not a reward.
    constexpr struct { double start, frequency; } NOTES[] = {{0.0, 659.3}, {0.09, 987.8}};
    Wave wave(0.3);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        double sum = 0;
        for (const auto& note : NOTES) {
            const double local = t - note.start;
            if (local < 0) continue;
            const double env = Envelope(local, 0.012, 0.07);
            sum += (std::sin(TWO_PI * note.frequency * local) + 0.15 * std::sin(TWO_PI * 2 * note.frequency * local)) * env;
        }
        samples[i] = static_cast<float>(sum);
    }
    wave.Normalize(0.45f);
    wave.FadeEnds(0.001, 0.04);
    return wave;
}

Wave ScoreCount() {
    // Coins dropping one after another: short metallic partials (inharmonic, as struck
    // metal rings), each clink a little higher than the one before.
    constexpr int CLINKS = 6;
    constexpr double STEP = 0.055;
    Wave wave(0.5);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        double sum = 0;
        for (int c = 0; c < CLINKS; ++c) {
            const double local = t - c * STEP;
            if (local < 0) continue;
            const double base = 2093.0 * (1 + 0.04 * c);
            const double env = Envelope(local, 0.002, 0.05);
            sum += (std::sin(TWO_PI * base * local) + 0.5 * std::sin(TWO_PI * base * 2.76 * local) +
                    0.25 * std::sin(TWO_PI * base * 5.4 * local)) * env;
        }
        samples[i] = static_cast<float>(sum);
    }
    wave.Normalize(0.4f);
    wave.FadeEnds(0.001, 0.05);
    return wave;
}

}  // namespace soundgen
