#pragma once
// What a piece of music is to be: its key, tempo, metre, chords and instruments. The arranger
// writes the parts from it; the same plan always gives the same music.
#include <string>
#include <vector>

#include "tools/soundgen/Harmony.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {

struct TrackPlan {
    enum class Comping {
        Held,   // one chord a bar, held
        Pulse,  // on the first beat and just before the middle of the bar, lightly
        Waltz,  // a bar of three: the chord on the second and third beats
    };

    std::string name;
    int tonic;               // pitch class of the key
    std::vector<int> scale;  // semitones above the tonic
    double beatsPerMinute;
    int beatsPerBar;
    std::vector<Chord> progression;  // a chord a bar; the piece repeats it
    double minimumSeconds;
    Instrument keys, arpeggio, melody;
    Comping comping;
    ReverbSettings reverb;
    unsigned seed;
    // Played over and over (the menus' piece) rather than once and followed by another.
    bool repeats = false;

    double SecondsPerBeat() const { return 60.0 / beatsPerMinute; }
    double SecondsPerBar() const { return SecondsPerBeat() * beatsPerBar; }
    // Whole repeats of the progression, enough to last minimumSeconds.
    int Cycles() const;
    double Seconds() const { return Cycles() * static_cast<double>(progression.size()) * SecondsPerBar(); }
};

inline const std::vector<int> MAJOR_SCALE = {0, 2, 4, 5, 7, 9, 11};
inline const std::vector<int> MINOR_SCALE = {0, 2, 3, 5, 7, 8, 10};

}  // namespace soundgen
