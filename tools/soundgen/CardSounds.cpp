#include "tools/soundgen/Sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/SoundShapes.h"

namespace soundgen {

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
    wave.FadeEnds(0.001, 0.04);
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
    wave.FadeEnds(0.002, 0.02);
    return wave;
}

Wave CardPickUp() {
    Wave wave(0.08);
    WhiteNoise noise(7);
    Biquad band;
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        // Brighter than the card laid down, and rising: the card leaves the cloth.
        band.SetBandPass(2600 + 2400 * t / wave.Seconds(), 1.6);
        const double brush = band.Process(noise.Next()) * Envelope(t, 0.008, 0.018);
        const double tick = std::sin(TWO_PI * 2300 * t) * Envelope(t, 0.0008, 0.004) * 0.25;
        samples[i] = static_cast<float>(brush + tick);
    }
    wave.FadeEnds(0.001, 0.012);
    return wave;
}

Wave CardRefused() {
    // Two soft knocks a major third down (E4, C4) on a wooden body: "not there", never a buzzer.
    constexpr struct { double start, frequency; } KNOCKS[] = {{0.0, 329.6}, {0.085, 261.6}};
    Wave wave(0.22);
    Biquad warmth;
    warmth.SetLowPass(1800, 0.7);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        double sum = 0;
        for (const auto& knock : KNOCKS) {
            const double local = t - knock.start;
            if (local < 0) continue;
            // The pitch sags a little as a struck block's does.
            const double phase = TWO_PI * knock.frequency * (local - 0.02 * (1 - std::exp(-local / 0.02)));
            sum += (std::sin(phase) + 0.3 * std::sin(2.7 * phase)) * Envelope(local, 0.002, 0.045);
        }
        samples[i] = warmth.Process(static_cast<float>(sum));
    }
    wave.FadeEnds(0.001, 0.03);
    return wave;
}

}  // namespace soundgen
