#pragma once
// The game's music: one piece for the menus and three for the table, each in its own key,
// tempo and colour, all calm enough to play under a long game.
#include <vector>

#include "tools/soundgen/TrackPlan.h"

namespace soundgen {

TrackPlan MenuTrack();      // "menu": F major, 80 beats a minute, electric piano and celesta
TrackPlan GameTrackOne();   // "game_1": D major, 68 beats a minute, held keys and a plucked tune
TrackPlan GameTrackTwo();   // "game_2": A minor, a waltz at 92, plucked strings
TrackPlan GameTrackThree(); // "game_3": E-flat major, 60 beats a minute, celesta chords

std::vector<TrackPlan> AllTracks();

}  // namespace soundgen
