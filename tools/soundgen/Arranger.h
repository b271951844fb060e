#pragma once
// Writes the parts of a piece from its plan: a pad and keys on voice-led chords, a bass, a
// plucked arpeggio and a melody built from short motifs that come back, entering one after
// another so the piece grows and thins out again before it loops.
#include <vector>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Note.h"
#include "tools/soundgen/TrackPlan.h"

namespace soundgen {

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
};

std::vector<Part> Arrange(const TrackPlan& plan);

}  // namespace soundgen
