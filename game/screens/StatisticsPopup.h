#pragma once
// The player's record of games, overall or for the difficulty picked in it: the totals and
// bests, and a bar chart of the last games' scores (gold bars for wins). Built from the record
// as it stands when it opens.
#include "engine/core/Template.h"

namespace StatisticsPopup {
engine::Template Template();
}  // namespace StatisticsPopup
