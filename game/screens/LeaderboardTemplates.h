#pragma once
// The leaderboard popups: sign-in, the list of boards with the account panel, one board.
#include "engine/core/Template.h"

namespace LeaderboardTemplates {
engine::Template PlayerName();
engine::Template AllLeaderboards();
engine::Template SingleLeaderboard();
}  // namespace LeaderboardTemplates
