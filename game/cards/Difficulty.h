#pragma once
// How hard a curated deal is, from the length of its recorded solution counting a run moved at
// once as one move (see content/deals/README.md for the bounds and the share of each level).
#include <array>
#include <optional>
#include <string_view>

enum class Difficulty { Easy, Medium, Hard, Expert };

namespace Difficulties {

inline constexpr std::array<Difficulty, 4> ALL{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard,
                                                Difficulty::Expert};
// New games before the player has chosen.
inline constexpr Difficulty DEFAULT = Difficulty::Medium;
// The longest solution of each level below Expert, in run moves.
inline constexpr int EASY_MOST_RUN_MOVES = 86;
inline constexpr int MEDIUM_MOST_RUN_MOVES = 91;
inline constexpr int HARD_MOST_RUN_MOVES = 96;

Difficulty ForRunMoves(int runMoves);
// As the saved files and the driver name it: "easy", "medium", "hard", "expert".
std::string_view Key(Difficulty difficulty);
std::optional<Difficulty> FromKey(std::string_view key);
// The English caption the interface translates: "Easy" …
const char* Caption(Difficulty difficulty);

}  // namespace Difficulties
