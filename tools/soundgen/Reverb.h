#pragma once
// A small room (the classic eight combs and four all-passes a channel, the right channel's
// delays a little longer) that gives the dry instruments air. The wet sound is added in place.
#include "tools/soundgen/Stereo.h"

namespace soundgen {

struct ReverbSettings {
    float roomSize = 0.82f;  // comb feedback: longer tails near 1
    float damping = 0.35f;   // how fast the highs die in the tail
    float wet = 0.22f;
};

void AddReverb(Stereo& piece, const ReverbSettings& settings);

}  // namespace soundgen
