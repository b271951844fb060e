#pragma once
// Every sound of the game is brought to one loudness, measured as the RMS of its loudest
// 50 ms (how loud a short effect seems; for music that is about its loudest moments) after
// the ear's weighting of broadcast loudness meters (highs count more, deep bass less), with
// the rare peaks above that rounded off instead of clipped.
#include <vector>

namespace soundgen {

inline constexpr double LOUDNESS_WINDOW_SECONDS = 0.05;
inline constexpr double EFFECTS_LOUDNESS_DB = -15;
inline constexpr double MUSIC_LOUDNESS_DB = -14;

// dBFS of the loudest window of the channels together (-inf for silence).
double Loudness(const std::vector<const std::vector<float>*>& channels);
// Scales the channels to `targetDb`, then rounds off what rises above -3 dBFS so that
// nothing passes -0.5 dBFS.
void MatchLoudness(const std::vector<std::vector<float>*>& channels, double targetDb);

}  // namespace soundgen
