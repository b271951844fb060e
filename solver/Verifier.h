#pragma once

#include <string>
#include <vector>

#include "solver/Move.h"
#include "solver/Position.h"

namespace solver {

struct Verdict {
    bool won = false;
    // Empty when every move was legal; else names the first illegal move (counted from 1).
    std::string error;
    int cardsOnFoundations = 0;
};

// Replays single-card moves under the FreeCell rules. It keeps its own table and checks each
// move itself, sharing nothing with the solver's move generator, so that a fault there cannot
// vouch for its own solutions.
class Verifier {
public:
    static Verdict Replay(const Position& start, const std::vector<Move>& moves);
};

}  // namespace solver
