#pragma once

#include <vector>

#include "solver/Move.h"
#include "solver/Position.h"

namespace solver {

// Every legal move of a position, with runs between columns as single moves, and without moves
// that only lead to a position equal up to the order of columns and free cells (only the first
// empty column and the first empty free cell are offered as targets, and a whole column is
// never moved into an empty one).
class MoveGenerator {
public:
    // Complete: every move, as a proof of unsolvability needs. Focused: also leaves out parking
    // a card in a free cell when it lies on the card it belongs on (breaking a run is seldom
    // needed, and leaving it out makes most searches much smaller).
    enum class Scope { Complete, Focused };

    static void Generate(const Position& position, std::vector<Move>& moves, Scope scope = Scope::Complete);
};

}  // namespace solver
