/*
 * Turns a plan into timed notes by walking its chord progression bar by bar, as many cycles as the
 * minimum length needs. Write decides which instruments play in a bar, and one method for each
 * instrument appends notes to its own list. Voicings, the last melody pitch and the random
 * generator carry over from bar to bar. The random draws come from one seeded sequence, so adding,
 * dropping or reordering a draw changes the music after it.
 */
#include "tools/soundgen/Arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace soundgen {
namespace {

// A rhythm of one bar: onsets and lengths in beats.
struct Hit {
    // The beat counts from the start of the bar, so {1.5, 0.5} starts halfway through the second
    // beat and ends on the third.
    double beat, beats;
};
using Rhythm = std::vector<Hit>;

const std::vector<Rhythm> OPENINGS_4 = {
    {{0, 1.5}, {1.5, 0.5}, {2, 2}},
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
    {{0.5, 0.5}, {1, 1.5}, {2.5, 0.5}, {3, 1}},
    {{0, 2}, {2, 1}, {3, 1}},
};
const std::vector<Rhythm> ENDINGS_4 = {{{0, 3.5}}, {{0, 1}, {1, 0.5}, {1.5, 2.5}}, {{0, 2}, {2, 2}}};
const std::vector<Rhythm> OPENINGS_3 = {{{0, 2}, {2, 1}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 1.5}, {1.5, 0.5}, {2, 1}}};
const std::vector<Rhythm> ENDINGS_3 = {{{0, 3}}, {{0, 1}, {1, 2}}};

class Arrangement {
public:
    explicit Arrangement(const TrackPlan& plan) : _plan(plan), _random(plan.seed) {}

    std::vector<Part> Write() {
        const int cycles = _plan.Cycles();
        const int bars = static_cast<int>(_plan.progression.size());
        // Kept outside the loops so that a chord is led from the one before it, across cycles too;
        // they are empty for the first bar.
        std::vector<int> padVoicing, keysVoicing, arpVoicing;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            const bool last = cycle == cycles - 1;
            const bool arpeggio = cycle % 2 == 1;
            // With up to four cycles the melody enters in the second, with more in the third. Six
            // cycles have melody in 2 to 5 and arpeggio in 1, 3 and 5, counted from 0; a single
            // cycle has neither.
            const bool melody = cycle >= 1 && (cycles <= 4 || cycle >= 2);
            // Picked once a cycle so that the motif returns: bars 0 and 4 share the opening, bars
            // 2 and 6 the answer. The odd bars draw a fresh ending.
            const Rhythm opening = Pick(Openings()), answer = Pick(Openings());
            for (int bar = 0; bar < bars; ++bar) {
                const Chord& chord = _plan.progression[static_cast<std::size_t>(bar)];
                const double start = (cycle * bars + bar) * _plan.SecondsPerBar();
                const bool finalBar = last && bar == bars - 1;
                padVoicing = VoiceLead(padVoicing, chord, 50, 69);
                keysVoicing = VoiceLead(keysVoicing, chord, 55, 76);
                // Led on even in cycles without an arpeggio, so the chain of voicings does not
                // break.
                arpVoicing = VoiceLead(arpVoicing, chord, 62, 81);
                Pad(start, padVoicing, finalBar);
                Keys(start, keysVoicing, cycle == 0 && bar < bars / 2, finalBar);
                // In an eight-bar progression the bass waits until bar 4 of the first cycle, just
                // when the keys stop being sparse.
                if (cycle > 0 || bar >= bars / 2) Bass(start, chord, NextRoot(bar), finalBar);
                if (arpeggio && !finalBar) Arpeggio(start, arpVoicing);
                // Melody in two-bar phrases: question, answer, question, and a rest for the
                // arpeggio to answer in cycles that have one.
                const int phrase = bar / 2;
                if (melody && !(arpeggio && phrase == 3)) {
                    const bool phraseEnd = bar % 2 == 1;
                    const Rhythm& rhythm = phraseEnd ? Pick(Endings()) : (phrase % 2 == 0 ? opening : answer);
                    Melody(start, chord, rhythm, phrase % 2 == 0 ? 1 : -1, phraseEnd, finalBar);
                }
            }
        }
        // Inside this class the bare names Pad and Bass mean the methods, hence the qualified
        // ones. Parts without notes are returned as well.
        return {{Instrument(soundgen::Pad), _pad}, {_plan.keys, _keys}, {Instrument(soundgen::Bass), _bass},
                {_plan.arpeggio, _arpeggio}, {_plan.melody, _melody}};
    }

private:
    const std::vector<Rhythm>& Openings() const { return _plan.beatsPerBar == 3 ? OPENINGS_3 : OPENINGS_4; }
    const std::vector<Rhythm>& Endings() const { return _plan.beatsPerBar == 3 ? ENDINGS_3 : ENDINGS_4; }

    // Libraries differ in their distributions; this keeps the music the same everywhere.
    double Chance() { return static_cast<double>(_random() - _random.min()) / (_random.max() - _random.min()); }
    const Rhythm& Pick(const std::vector<Rhythm>& from) {
        // Chance can return exactly 1, which would index one past the end; the remainder wraps
        // that to 0. With four rhythms, 0.6 picks index 2.
        return from[static_cast<std::size_t>(Chance() * static_cast<double>(from.size())) % from.size()];
    }
    // A player is never exactly on the grid nor exactly as loud each time.
    Note Played(double start, double length, int midi, float velocity, float pan) {
        // Up to 6 ms early or late; the clamp to 0 below keeps the first notes from starting
        // before the piece.
        const double late = (Chance() - 0.5) * 0.012;
        const float louder = static_cast<float>((Chance() - 0.5) * 0.1);
        return {std::max(0.0, start + late), length, midi, std::clamp(velocity + louder, 0.05f, 1.0f), pan};
    }
    // Wraps round, so the last bar leads back to the first chord.
    int NextRoot(int bar) const {
        const auto& p = _plan.progression;
        return p[static_cast<std::size_t>(bar + 1) % p.size()].root;
    }
    double Beats(double beats) const { return beats * _plan.SecondsPerBeat(); }

    void Pad(double start, const std::vector<int>& voicing, bool finalBar) {
        // Runs 0.05 s into the next bar to join the chords; the final bar stops a beat early
        // instead.
        const double length = _plan.SecondsPerBar() + (finalBar ? -Beats(1) : 0.05);
        // Spreads the voices from left towards right: four of them sit at -0.4, -0.2, 0 and 0.2.
        // The keys run the other way, and narrower.
        for (std::size_t i = 0; i < voicing.size(); ++i)
            _pad.push_back(Played(start, length, voicing[i], 0.75f, -0.4f + 0.8f * i / voicing.size()));
    }

    void Keys(double start, const std::vector<int>& voicing, bool sparse, bool finalBar) {
        auto chord = [&](double beat, double beats, float velocity) {
            for (std::size_t i = 0; i < voicing.size(); ++i)
                // A slight roll from the bottom up, as a hand lays the chord down.
                _keys.push_back(Played(start + Beats(beat) + 0.012 * i, Beats(beats), voicing[i], velocity,
                                       0.15f - 0.3f * i / voicing.size()));
        };
        const int bar = _plan.beatsPerBar;
        if (sparse || finalBar || _plan.comping == TrackPlan::Comping::Held) {
            chord(0, bar - 0.25, finalBar ? 0.4f : 0.5f);
        } else if (_plan.comping == TrackPlan::Comping::Pulse) {
            chord(0, 1.4, 0.42f);
            chord(1.5, 2.3, 0.32f);
        } else {
            // Leaves the first beat to the bass, which plays in every bar that reaches this
            // branch.
            chord(1, 0.9, 0.4f);
            chord(2, 0.9, 0.34f);
        }
    }

    void Bass(double start, const Chord& chord, int nextRoot, bool finalBar) {
        // Folds the root into 40 to 51; adding 24 keeps the remainder from going negative for low
        // roots. Root 0 gives 40 + 20 % 12 = 48.
        const int root = 40 + (chord.root - 40 % 12 + 24) % 12;  // E2 … D#3: heard on small speakers
        const int bar = _plan.beatsPerBar;
        if (finalBar) {
            _bass.push_back(Played(start, Beats(bar - 1), root, 0.6f, 0));
            return;
        }
        if (bar == 3) {
            _bass.push_back(Played(start, Beats(0.9), root, 0.65f, 0));
            return;
        }
        const bool walk = Chance() < 0.5;
        // The shorter length ends just before the fifth at beat 2.5.
        _bass.push_back(Played(start, Beats(walk ? 2.4 : 3.4), root, 0.65f, 0));
        if (!walk) return;
        // Takes the fifth below when the one above would leave the range: 48 goes to 43, while 44
        // goes to 51.
        _bass.push_back(Played(start + Beats(2.5), Beats(1), root + 7 > 51 ? root - 5 : root + 7, 0.5f, 0));
        // A step towards the next chord's root leads the ear into the next bar.
        const int target = 40 + (nextRoot - 40 % 12 + 24) % 12;
        // The step is a semitone short of the target on the side of the current root: from 40 to
        // 45 it plays 44, from 48 to 41 it plays 42. An unchanged root needs none.
        if (target != root) _bass.push_back(Played(start + Beats(3.5), Beats(0.45), target + (target > root ? -1 : 1), 0.45f, 0));
    }

    void Arpeggio(double start, const std::vector<int>& voicing) {
        const int steps = _plan.beatsPerBar * 2;
        // Up and down over five notes. With fewer, the remainder folds the index back: four notes
        // give 0, 1, 2, 3, 0, 3, 2, 1.
        static constexpr int ORDER[] = {0, 1, 2, 3, 4, 3, 2, 1};
        std::vector<int> notes = voicing;
        notes.push_back(voicing.front() + 12);
        for (int step = 0; step < steps; ++step) {
            const int index = ORDER[step % 8] % static_cast<int>(notes.size());
            const float velocity = step % 2 == 0 ? 0.36f : 0.28f;
            // Lasting three steps, a note rings on under the next two.
            _arpeggio.push_back(Played(start + Beats(step * 0.5), Beats(1.5), notes[static_cast<std::size_t>(index)],
                                       velocity, step % 2 == 0 ? -0.35f : 0.35f));
        }
    }

    void Melody(double start, const Chord& chord, const Rhythm& rhythm, int direction, bool phraseEnd, bool finalBar) {
        constexpr int LOW = 64, HIGH = 84;
        // 0 means that no melody has been written yet.
        if (_lastMelody == 0) _lastMelody = 64 + (_plan.tonic + 8) % 12;  // the tonic above E4
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            const Hit& hit = rhythm[n];
            // The beats are multiples of a half, which doubles hold exactly, so comparing with 0
            // is reliable.
            const bool strong = std::fmod(hit.beat, _plan.beatsPerBar == 3 ? 3.0 : 2.0) == 0 || hit.beats >= 2;
            const bool closing = phraseEnd && n + 1 == rhythm.size();
            const auto candidates = MelodyPitches(chord, _plan.scale, _plan.tonic, !strong && !closing, LOW, HIGH);
            // The phrase rises, then falls home.
            const int heading = phraseEnd ? -direction : direction;
            // The pitch aimed at: from 72, a strong note in a rising bar wants 74.5 and in a
            // falling one 69.5. Phrases with direction -1 fall first and then rise.
            const double wanted = _lastMelody + heading * (strong ? 2.5 : 1.5);
            // Needs at least one candidate, as front() on an empty vector is undefined.
            int best = candidates.front();
            double bestScore = 1e9;
            for (int pitch : candidates) {
                // The lowest score wins. The random share, up to 1.5, can tip the choice between
                // close pitches but not outweigh the penalty for a leap beyond a fifth.
                double score = std::abs(pitch - wanted) + 1.5 * Chance();
                if (std::abs(pitch - _lastMelody) > 7) score += 5;
                // One repeat is free; the next in a row costs 4.
                if (pitch == _lastMelody && _repeats >= 1) score += 4;
                // Pulls the phrase's last note to the chord's root, hardest at the very end of the
                // piece.
                if (closing && ((pitch - chord.root) % 12 + 12) % 12 == 0) score -= finalBar ? 6 : 1.5;
                if (score < bestScore) {
                    bestScore = score;
                    best = pitch;
                }
            }
            // Must come before _lastMelody is overwritten, or every note would count as a repeat.
            _repeats = best == _lastMelody ? _repeats + 1 : 0;
            _lastMelody = best;
            const float velocity = strong ? 0.72f : 0.58f;
            _melody.push_back(Played(start + Beats(hit.beat), Beats(hit.beats) * 0.95, best, velocity, 0.1f));
        }
    }

    // Only a reference, so the plan must outlive this object.
    const TrackPlan& _plan;
    std::minstd_rand _random;
    int _lastMelody = 0, _repeats = 0;
    std::vector<Note> _pad, _keys, _bass, _arpeggio, _melody;
};

}  // namespace

int TrackPlan::Cycles() const {
    const double cycle = static_cast<double>(progression.size()) * SecondsPerBar();
    // Rounds up to whole cycles: 60 seconds over cycles of 24 gives 2.5, so 3.
    return std::max(1, static_cast<int>(std::ceil(minimumSeconds / cycle)));
}

std::vector<Part> Arrange(const TrackPlan& plan) { return Arrangement(plan).Write(); }

}  // namespace soundgen
