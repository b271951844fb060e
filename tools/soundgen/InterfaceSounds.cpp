/*
 * Synthesizes the short mono sounds of the interface, each filled sample by sample from sines,
 * filtered noise and decaying envelopes. The two popup sounds share Breath and differ in its
 * arguments, while the click and the hint are built on their own. Noise seeds are constants, so a
 * sound comes out the same on each run. Fading the ends is the last step, so that no sound starts
 * or stops with a step.
 */
#include <cmath>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/SoundShapes.h"
#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// Band-passed noise sweeping from one centre to another, with a soft bell note on top.
Wave Breath(double seconds, double fromHz, double toHz, double bellHz, unsigned seed) {
    Wave wave(seconds);
    WhiteNoise noise(seed);
    Biquad band;
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        const double progress = t / seconds;
        // The sweep is geometric, so it covers equal musical intervals in equal times: from 700 to
        // 2600 Hz the halfway point is about 1349 Hz, not 1650.
        band.SetBandPass(fromHz * std::pow(toHz / fromHz, progress), 1.4);
        // Half a sine over the whole length swells the air from silence and back.
        const double air = band.Process(noise.Next()) * std::sin(std::numbers::pi * progress);
        const double bell = (std::sin(TWO_PI * bellHz * t) + 0.2 * std::sin(TWO_PI * 2 * bellHz * t)) *
                            Envelope(t, 0.01, seconds / 3);
        samples[i] = static_cast<float>(0.8 * air + 0.35 * bell);
    }
    wave.FadeEnds(0.003, 0.03);
    return wave;
}

}  // namespace

Wave ButtonClick() {
    Wave wave(0.05);
    WhiteNoise noise(3);
    Biquad band;
    band.SetBandPass(4000, 2.0);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        // The tone's 7 ms decay outlasts the 3 ms of the noise, which colours only the onset.
        const double tone = std::sin(TWO_PI * 1700 * t) * Envelope(t, 0.0008, 0.007);
        const double tick = band.Process(noise.Next()) * Envelope(t, 0.0005, 0.003) * 0.6;
        samples[i] = static_cast<float>(tone + tick);
    }
    wave.FadeEnds(0.0005, 0.008);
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
            // Before its start a note must be skipped: Envelope would return a negative level for
            // a negative time.
            if (local < 0) continue;
            const double env = Envelope(local, 0.012, 0.07);
            sum += (std::sin(TWO_PI * note.frequency * local) + 0.15 * std::sin(TWO_PI * 2 * note.frequency * local)) * env;
        }
        samples[i] = static_cast<float>(sum);
    }
    wave.FadeEnds(0.001, 0.04);
    return wave;
}

Wave PopupOpen() { return Breath(0.25, 700, 2600, 784.0, 5); }

Wave PopupClose() { return Breath(0.2, 2400, 600, 587.3, 6); }

}  // namespace soundgen
