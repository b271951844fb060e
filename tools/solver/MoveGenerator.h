#pragma once

#include <vector>

#include "tools/solver/Move.h"
#include "tools/solver/Position.h"

namespace solver {

// Every legal move of a position, with runs between columns as single moves, and without moves
// that only lead to a position equal up to the order of columns and free cells (only the first
// empty column and the first empty free cell are offered as targets, and a whole column is
// never moved into an empty one).
class MoveGenerator {
public:
    static void Generate(const Position& position, std::vector<Move>& moves);
};

}  // namespace solver
