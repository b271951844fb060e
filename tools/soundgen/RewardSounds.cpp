#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Reverb.h"
#include "tools/soundgen/SoundShapes.h"
#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

struct Played {
    Instrument instrument;
    Note note;
};

// Notes on the music's instruments, in a small room, folded to mono.
Wave Ensemble(double seconds, const std::vector<Played>& notes, float wet) {
    Stereo piece(static_cast<std::size_t>(seconds * Wave::SAMPLE_RATE));
    for (const Played& p : notes) p.instrument(p.note, piece);
    AddReverb(piece, {0.78f, 0.3f, wet});
    Wave wave(seconds);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * (piece.left[i] + piece.right[i]);
    wave.FadeEnds(0.001, std::min(0.4, seconds / 3));
    return wave;
}

// One coin: a few inharmonic partials of a small metal disc, ringing briefly.
double Clink(double t, double pitch) {
    constexpr struct { double frequency, gain, decay; } PARTIALS[] = {
        {2430, 1.0, 0.05}, {3870, 0.6, 0.035}, {5720, 0.35, 0.025}, {7310, 0.2, 0.018}};
    double sum = 0;
    for (const auto& p : PARTIALS) sum += p.gain * std::sin(TWO_PI * p.frequency * pitch * t) * Envelope(t, 0.0006, p.decay);
    return sum;
}

}  // namespace

Wave Coins() {
    constexpr struct { double start, pitch, gain; } COINS[] = {
        {0.0, 1.0, 1.0}, {0.07, 1.06, 0.8}, {0.16, 0.97, 0.9}, {0.22, 1.12, 0.7}, {0.31, 1.03, 0.6}};
    Wave wave(0.6);
    WhiteNoise noise(8);
    auto& samples = wave.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Wave::TimeOf(i);
        double sum = 0;
        for (const auto& coin : COINS)
            if (t >= coin.start) sum += coin.gain * Clink(t - coin.start, coin.pitch);
        samples[i] = static_cast<float>(sum + 0.02 * noise.Next() * Envelope(t, 0.001, 0.1));
    }
    wave.FadeEnds(0.0005, 0.08);
    return wave;
}

Wave GiftCount() {
    // Up the major pentatonic from G5, quicker as it goes, onto a soft G major chord.
    constexpr int RUN[] = {79, 81, 83, 86, 88, 91, 93, 95};
    std::vector<Played> notes;
    double at = 0;
    for (std::size_t i = 0; i < std::size(RUN); ++i) {
        notes.push_back({Bell, {at, 0.3, RUN[i], 0.55f + 0.04f * static_cast<float>(i), i % 2 ? 0.2f : -0.2f}});
        at += 0.085 - 0.004 * static_cast<double>(i);
    }
    for (int pitch : {79, 83, 86, 91}) notes.push_back({ElectricPiano, {at, 0.5, pitch, 0.45f, 0}});
    return Ensemble(1.3, notes, 0.2f);
}

Wave WinFanfare() {
    // C major climbing two octaves on plucked strings with a celesta doubling, then a held
    // chord on keys and pad with the top note ringing.
    constexpr int CLIMB[] = {60, 64, 67, 72, 76, 79};
    std::vector<Played> notes;
    for (std::size_t i = 0; i < std::size(CLIMB); ++i) {
        const double at = 0.11 * static_cast<double>(i);
        notes.push_back({Pluck, {at, 0.6, CLIMB[i], 0.7f, -0.3f + 0.12f * static_cast<float>(i)}});
        notes.push_back({Bell, {at, 0.4, CLIMB[i] + 12, 0.35f, 0}});
    }
    const double chord = 0.11 * std::size(CLIMB);
    for (int pitch : {48, 60, 64, 67, 72}) notes.push_back({ElectricPiano, {chord, 1.6, pitch, 0.6f, 0}});
    for (int pitch : {55, 64, 72}) notes.push_back({Pad, {chord - 0.2, 1.6, pitch, 0.9f, 0}});
    notes.push_back({Bell, {chord, 1.2, 84, 0.6f, 0}});
    return Ensemble(3.0, notes, 0.3f);
}

}  // namespace soundgen
