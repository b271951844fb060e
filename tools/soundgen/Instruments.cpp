/*
 * Renders single notes by synthesis, one sample at a time, and mixes them into a stereo piece. The
 * instruments share a pattern: turn the MIDI number into a frequency, set up oscillators and
 * envelopes, then loop over the frames up to the envelope's end and add each scaled sample at the
 * note's start offset. The small generator classes carry their state from sample to sample, so
 * each Next must be called exactly once per frame to keep pitch and decay times right. Nothing
 * outlives a note, and notes overlap by summing in the output.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/SoundShapes.h"
#include "tools/soundgen/Wave.h"

namespace soundgen {
namespace {

constexpr double RATE = Wave::SAMPLE_RATE;

// Clamped first because converting a negative double to an unsigned type is undefined; a start
// before zero becomes frame 0.
std::size_t FrameOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * RATE); }

// Linear attack, then the note's own shape until it is let go, then an exponential release;
// stepped a sample at a time.
class NoteEnvelope {
public:
    // The attack is at least one sample long, which avoids a division by zero. The release falls
    // by a factor of e every `release` seconds, and six of those after the hold leave e^-6, about
    // 0.0025.
    NoteEnvelope(double attack, double held, double release)
        : _attackStep(1 / std::max(1.0, attack * RATE)), _heldFrames(FrameOf(held)),
          _releaseFactor(std::exp(-1 / (release * RATE))), _end(held + 6 * release) {}
    double Next() {
        // The level is taken before stepping, so a note begins at exactly 0. Attack and release
        // are separate factors: a note let go during its attack fades from the level it had
        // reached, without a jump.
        const double level = _attack * _released;
        _attack = std::min(1.0, _attack + _attackStep);
        if (++_frame > _heldFrames) _released *= _releaseFactor;
        return level;
    }
    double End() const { return _end; }  // -52 dB: inaudible under the mix

private:
    double _attackStep;
    std::size_t _heldFrames;
    double _releaseFactor, _end;
    double _attack = 0, _released = 1;
    std::size_t _frame = 0;
};

// exp(-t / seconds), a multiply a sample.
class Decay {
public:
    explicit Decay(double seconds) : _factor(std::exp(-1 / (seconds * RATE))) {}
    double Next() {
        const double level = _level;
        _level *= _factor;
        return level;
    }

private:
    double _factor, _level = 1;
};

// A sine by rotation: a few multiplies a sample instead of a call to sin.
class Sine {
public:
    explicit Sine(double frequency)
        : _cos(std::cos(TWO_PI * frequency / RATE)), _sin(std::sin(TWO_PI * frequency / RATE)) {}
    double Next() {
        const double value = _y;
        // The new x goes through a temporary because the next line still needs the old _x.
        // Starting from (1, 0) makes the first value sin 0 = 0.
        const double x = _x * _cos - _y * _sin;
        _y = _x * _sin + _y * _cos;
        _x = x;
        return value;
    }

private:
    double _cos, _sin, _x = 1, _y = 0;
};

// A band-limited sawtooth (polyBLEP), so high pad notes do not alias.
class Saw {
public:
    explicit Saw(double frequency, double phase) : _step(frequency / RATE), _phase(phase) {}
    double Next() {
        double value = 2 * _phase - 1;
        // The raw ramp jumps from 1 to -1 at the wrap. Blep bends the one sample on either side of
        // it: at phase 0 it returns -1, so the output is -1 + 1 = 0, the middle of the jump.
        value -= Blep(_phase);
        _phase += _step;
        if (_phase >= 1) _phase -= 1;
        return value;
    }

private:
    double Blep(double t) const {
        // Just after the wrap t becomes 0..1 across one step, and the correction runs from -1 to
        // 0; the branch below mirrors it just before the wrap, from 0 to 1.
        if (t < _step) {
            t /= _step;
            return t + t - t * t - 1;
        }
        if (t > 1 - _step) {
            t = (t - 1) / _step;
            return t * t + t + t + 1;
        }
        return 0;
    }
    double _step, _phase;
};

}  // namespace

void ElectricPiano(const Note& note, Stereo& out) {
    const double f = Frequency(note.midi);
    // Low notes ring longer, as on the real instrument.
    const double ring = std::clamp(2.2 * std::pow(220.0 / f, 0.4), 0.6, 4.0);
    NoteEnvelope env(0.003, note.length, 0.18);
    Decay body(ring), brightness(0.4), tineDecay(0.015);
    Sine modulator(f), tine(14 * f);
    const PanGains pan = PanGains::At(note.pan);
    const double strike = 0.6 + 1.2 * note.velocity;
    // The tine sits at 14 times the note, so from about 1071 Hz up it is muted instead of nearing
    // the top of the band and folding back.
    const double tineLevel = 14 * f < 15000 ? 0.06 * note.velocity : 0.0;
    const std::size_t first = FrameOf(note.start), count = FrameOf(env.End());
    for (std::size_t i = 0; i < count; ++i) {
        // The modulation depth sets the brightness: at full velocity it starts at 1.8 + 0.2 = 2
        // and sinks towards 0.2, so a hard strike begins bright and mellows. The modulator runs at
        // the note's own frequency, which keeps the overtones harmonic.
        const double index = strike * brightness.Next() + 0.2;
        double s = std::sin(TWO_PI * f * (i / RATE) + index * modulator.Next());
        s += tineLevel * tine.Next() * tineDecay.Next();
        s *= env.Next() * body.Next();
        out.Add(first + i, static_cast<float>(0.3 * note.velocity * s), pan);
    }
}

void Pad(const Note& note, Stereo& out) {
    const double f = Frequency(note.midi);
    // Seven cents each way, so the two sides are 14 cents apart and beat slowly against each
    // other.
    const double detune = std::exp2(7.0 / 1200);
    Saw leftSaw(f / detune, 0.0), rightSaw(f * detune, 0.5);
    Biquad leftFilter, rightFilter;
    // The filter follows the third harmonic within limits: a 220 Hz note gets 660 Hz, a 110 Hz
    // note is raised to 500 Hz.
    const double cutoff = std::clamp(3 * f, 500.0, 1600.0);
    leftFilter.SetLowPass(cutoff, 0.6);
    rightFilter.SetLowPass(cutoff, 0.6);
    // Capping the attack at half the note lets short notes reach full level before they are
    // released.
    NoteEnvelope env(std::min(1.5, note.length / 2), note.length, 0.9);
    const PanGains centre = PanGains::At(note.pan);
    // Each saw leans to its own side but leaks into the other, on top of the note's pan.
    const PanGains left{centre.left * 1.3f, centre.right * 0.4f}, right{centre.left * 0.4f, centre.right * 1.3f};
    const std::size_t first = FrameOf(note.start), count = FrameOf(env.End());
    for (std::size_t i = 0; i < count; ++i) {
        const double level = 0.09 * note.velocity * env.Next();
        out.Add(first + i, static_cast<float>(leftFilter.Process(static_cast<float>(leftSaw.Next())) * level), left);
        out.Add(first + i, static_cast<float>(rightFilter.Process(static_cast<float>(rightSaw.Next())) * level), right);
    }
}

void Pluck(const Note& note, Stereo& out) {
    const double f = Frequency(note.midi);
    // The loop is the delay line, half a sample for the averaging filter and an all-pass that
    // tunes the fraction, so high notes stay in tune.
    const double period = RATE / f - 0.5;
    // The 0.01 keeps the fraction at or above 0.01; at 0 the all-pass coefficient would reach 1
    // and its own ringing would not die. A period of 100.5 gives 100 samples and a fraction of
    // 0.5, so a coefficient of 1/3.
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.01)));
    const double fraction = period - static_cast<double>(length);
    const double allPass = (1 - fraction) / (1 + fraction);
    const double ringSeconds = 3.0 * std::sqrt(220.0 / f);
    // The loop is passed f times a second, so the losses multiply to 10^-3, or -60 dB, after
    // ringSeconds. At 220 Hz that is 660 passes of about 0.9896 each.
    const double loss = std::pow(10.0, -3.0 / (ringSeconds * f));

    // A soft pick: the noise burst is darkened the gentler the note is played.
    WhiteNoise noise(static_cast<unsigned>(note.midi * 7919 + note.start * 1000) + 1);
    std::vector<double> line(length);
    double smooth = 0;
    const double darkness = 0.9 - 0.2 * note.velocity;
    for (double& sample : line) {
        // A one-pole low-pass: 0.7 of the last value is kept at full velocity, nearly 0.9 at the
        // gentlest.
        smooth = darkness * smooth + (1 - darkness) * noise.Next();
        sample = smooth;
    }
    double mean = 0;
    for (double sample : line) mean += sample;
    mean /= static_cast<double>(length);
    double peak = 0;
    for (double& sample : line) {
        sample -= mean;  // no offset left to thump at the end
        peak = std::max(peak, std::abs(sample));
    }
    // However dark the pick, the string starts as far from rest.
    if (peak > 0)
        for (double& sample : line) sample /= peak;

    NoteEnvelope env(0.0005, note.length, 0.12);
    const PanGains pan = PanGains::At(note.pan);
    const std::size_t first = FrameOf(note.start), count = FrameOf(std::min(env.End(), ringSeconds + 0.1));
    std::size_t at = 0;
    double previous = 0, apIn = 0, apOut = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double current = line[at];
        // Averaging neighbours costs the half sample taken off the period above, and damps high
        // partials faster than low ones, as a string does.
        const double averaged = loss * 0.5 * (current + previous);
        previous = current;
        // The apOut and apIn on the right are still the previous sample's, so apIn may be replaced
        // only after this line.
        apOut = allPass * averaged + apIn - allPass * apOut;
        apIn = averaged;
        // Written into the slot just read, so it is heard again one trip round the line later.
        line[at] = apOut;
        at = at + 1 == length ? 0 : at + 1;
        out.Add(first + i, static_cast<float>(0.9 * note.velocity * current * env.Next()), pan);
    }
}

void Bass(const Note& note, Stereo& out) {
    const double f = Frequency(note.midi);
    NoteEnvelope env(0.012, note.length, 0.08);
    Sine first(f), second(2 * f), third(3 * f);
    // The upper harmonics fade first, leaving nearly a plain sine under a long note.
    Decay settle(0.35), secondDecay(0.25), thirdDecay(0.12);
    const PanGains pan = PanGains::At(note.pan);
    const std::size_t start = FrameOf(note.start), count = FrameOf(env.End());
    for (std::size_t i = 0; i < count; ++i) {
        const double body = 0.6 + 0.4 * settle.Next();
        const double s = first.Next() + 0.22 * second.Next() * secondDecay.Next() + 0.06 * third.Next() * thirdDecay.Next();
        // tanh rounds the peaks: a sum of 1 becomes tanh(1.2), about 0.83.
        out.Add(start + i, static_cast<float>(0.32 * note.velocity * std::tanh(1.2 * s) * body * env.Next()), pan);
    }
}

void Bell(const Note& note, Stereo& out) {
    const double f = Frequency(note.midi);
    struct Partial {
        double gain;
        Sine sine;
        Decay decay;
    };
    std::vector<Partial> partials;
    constexpr struct { double ratio, gain, decay; } SHAPE[] = {
        {1.0, 1.0, 1.4}, {2.0, 0.3, 0.6}, {3.01, 0.1, 0.3}, {5.43, 0.04, 0.09}};
    // Partials at 16 kHz or above are left out; the 5.43 one goes once the note passes about 2947
    // Hz.
    for (const auto& p : SHAPE)
        if (p.ratio * f < 16000) partials.push_back({p.gain, Sine(p.ratio * f), Decay(p.decay)});
    NoteEnvelope env(0.002, note.length, 0.5);
    const PanGains pan = PanGains::At(note.pan);
    // The envelope ends 3 s after the hold, so the 3.5 s cap shortens notes held for more than
    // half a second.
    const std::size_t first = FrameOf(note.start), count = FrameOf(std::min(env.End(), 3.5));
    for (std::size_t i = 0; i < count; ++i) {
        double s = 0;
        for (Partial& p : partials) s += p.gain * p.sine.Next() * p.decay.Next();
        out.Add(first + i, static_cast<float>(0.2 * note.velocity * s * env.Next()), pan);
    }
}

}  // namespace soundgen
