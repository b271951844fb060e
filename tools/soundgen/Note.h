#pragma once
// One note of a part: when it starts and how long it is held (seconds), its pitch as a MIDI
// number, how hard it is played (0..1) and where it sits in the stereo field.
#include <cmath>

namespace soundgen {

struct Note {
    double start;
    double length;
    int midi;
    float velocity;
    float pan;
};

inline double Frequency(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace soundgen
