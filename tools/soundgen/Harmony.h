#pragma once
// Chords, their voicing and the notes a melody may use over them. Pitches are MIDI numbers;
// pitch classes are 0..11 from C.
#include <vector>

namespace soundgen {

struct Chord {
    int root;                // pitch class
    std::vector<int> tones;  // semitones above the root, the root's 0 first

    static Chord Major7(int root) { return {root, {0, 4, 7, 11}}; }
    static Chord Major9(int root) { return {root, {0, 4, 7, 11, 14}}; }
    static Chord Minor7(int root) { return {root, {0, 3, 7, 10}}; }
    static Chord Minor9(int root) { return {root, {0, 3, 7, 10, 14}}; }
    static Chord Dominant7(int root) { return {root, {0, 4, 7, 10}}; }
    static Chord Suspended7(int root) { return {root, {0, 5, 7, 10}}; }
    static Chord Added6(int root) { return {root, {0, 4, 7, 9}}; }

    std::vector<int> PitchClasses() const;
    bool Contains(int pitch) const;
};

// The chord's notes within [low, high], one per pitch class, chosen to move as little as
// possible from `previous` (smooth voice-leading) and to avoid seconds in the low register.
// With no previous voicing, the most open voicing around the middle of the range.
std::vector<int> VoiceLead(const std::vector<int>& previous, const Chord& chord, int low, int high);

// Pitches in [low, high] a melody may land on over `chord`: its tones, and with `passing`
// also the scale's notes that are not a semitone from a chord tone (those would clash).
std::vector<int> MelodyPitches(const Chord& chord, const std::vector<int>& scale, int tonic, bool passing,
                               int low, int high);

}  // namespace soundgen
