#pragma once
// Renders a planned piece to a seamless loop: the reverb and the notes still sounding at the
// end are folded onto its beginning, so playing it again and again has no seam.
#include "tools/soundgen/Stereo.h"
#include "tools/soundgen/TrackPlan.h"

namespace soundgen {

Stereo RenderTrack(const TrackPlan& plan);

}  // namespace soundgen
