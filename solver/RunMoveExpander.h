#pragma once

#include <vector>

#include "solver/Move.h"
#include "solver/Position.h"

namespace solver {

// Turns a run move between columns into the single-card moves a player would make: cards park
// in the free cells, and longer runs are split over the empty columns.
class RunMoveExpander {
public:
    // Plays `move` on `position` card by card and appends those moves to `singles`. The move
    // must be legal: no longer than Position::MaxRunMove allows.
    static void Expand(Position& position, const Move& move, std::vector<Move>& singles);
};

}  // namespace solver
