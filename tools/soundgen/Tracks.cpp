/*
 * Describes each piece as plain data for the arranger and RenderTrack. The braces fill TrackPlan
 * by position, so the values must keep the order of its fields: a field added in the middle there
 * shifts the ones after it here.
 */
#include "tools/soundgen/Tracks.h"

namespace soundgen {
namespace {

// A lower limit, since a piece lasts whole rounds of its chords: at 3 s a bar the menu's eight
// bars take 24 s, so four rounds, 96 s, are the fewest that reach it.
constexpr double MINIMUM_SECONDS = 92;

// Pitch classes of the roots.
constexpr int C = 0, D = 2, E_FLAT = 3, E = 4, F = 5, F_SHARP = 6, G = 7, A_FLAT = 8, A = 9, B_FLAT = 10, B = 11;

}  // namespace

TrackPlan MenuTrack() {
    using K = Chord;
    // The closing true sets repeats, so RenderTrack leaves out the end fades; the game pieces keep
    // the default false.
    return {"menu", F, MAJOR_SCALE, 80, 4,
            {K::Major9(F), K::Minor7(A), K::Major7(B_FLAT), K::Suspended7(C), K::Minor7(D), K::Major7(B_FLAT),
             K::Minor7(G), K::Suspended7(C)},
            MINIMUM_SECONDS, ElectricPiano, Pluck, Bell, TrackPlan::Comping::Pulse, {0.84f, 0.3f, 0.24f}, 11, true};
}

TrackPlan GameTrackOne() {
    using K = Chord;
    return {"game_1", D, MAJOR_SCALE, 68, 4,
            {K::Major7(D), K::Minor7(F_SHARP), K::Major7(G), K::Suspended7(A), K::Minor7(B), K::Major9(G),
             K::Minor7(E), K::Dominant7(A)},
            MINIMUM_SECONDS, ElectricPiano, Bell, Pluck, TrackPlan::Comping::Held, {0.86f, 0.35f, 0.26f}, 23};
}

TrackPlan GameTrackTwo() {
    using K = Chord;
    // Three beats a bar belong with Waltz, which puts chords on beats two and three.
    return {"game_2", A, MINOR_SCALE, 92, 3,
            {K::Minor9(A), K::Major7(F), K::Major7(C), K::Added6(G), K::Minor7(D), K::Major7(F), K::Suspended7(E),
             K::Dominant7(E)},
            MINIMUM_SECONDS, Pluck, Pluck, ElectricPiano, TrackPlan::Comping::Waltz, {0.8f, 0.4f, 0.2f}, 37};
}

TrackPlan GameTrackThree() {
    using K = Chord;
    return {"game_3", E_FLAT, MAJOR_SCALE, 60, 4,
            {K::Major7(E_FLAT), K::Minor7(C), K::Major7(A_FLAT), K::Suspended7(B_FLAT), K::Minor7(G),
             K::Major7(A_FLAT), K::Minor7(F), K::Dominant7(B_FLAT)},
            MINIMUM_SECONDS, Bell, Pluck, ElectricPiano, TrackPlan::Comping::Held, {0.88f, 0.3f, 0.28f}, 41};
}

std::vector<TrackPlan> AllTracks() { return {MenuTrack(), GameTrackOne(), GameTrackTwo(), GameTrackThree()}; }

}  // namespace soundgen
