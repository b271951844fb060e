#include "tools/soundgen/Track.h"

#include <cmath>

#include "tools/soundgen/Arranger.h"
#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Wave.h"

namespace soundgen {
namespace {

constexpr double TAIL_SECONDS = 6;
constexpr double FADE_SECONDS = 0.03;

}  // namespace

Stereo RenderTrack(const TrackPlan& plan) {
    const auto loopFrames = static_cast<std::size_t>(std::lround(plan.Seconds() * Wave::SAMPLE_RATE));
    Stereo piece(loopFrames + static_cast<std::size_t>(TAIL_SECONDS * Wave::SAMPLE_RATE));
    for (const Part& part : Arrange(plan))
        for (const Note& note : part.notes) part.instrument(note, piece);
    AddReverb(piece, plan.reverb);
    for (std::size_t i = loopFrames; i < piece.Frames(); ++i) {
        piece.left[i - loopFrames] += piece.left[i];
        piece.right[i - loopFrames] += piece.right[i];
    }
    piece.left.resize(loopFrames);
    piece.right.resize(loopFrames);
    MatchLoudness({&piece.left, &piece.right}, MUSIC_LOUDNESS_DB);
    // A piece played once and followed by another must not click at its ends; one that repeats
    // runs on from its end into its start, which the folded tail already joins.
    if (!plan.repeats) {
        FadeEnds(piece.left, FADE_SECONDS, FADE_SECONDS);
        FadeEnds(piece.right, FADE_SECONDS, FADE_SECONDS);
    }
    return piece;
}

}  // namespace soundgen
