#pragma once
// The table as our solver sees it, and the solver's moves as moves of the table. Both number
// the suits alike (clubs, diamonds, spades, hearts).
#include <optional>

#include "game/rules/Table.h"
#include "solver/Move.h"
#include "solver/Position.h"

namespace SolverTable {

// Columns bottom to top, the free cells, and each suit's highest rank at home.
solver::Position PositionOf(const rules::Table& table);
// Nothing when the move takes from an empty place or is not legal on `table`. A move home
// goes to the foundation of its suit, or the first empty one for an ace.
std::optional<rules::Move> TableMove(const solver::Move& move, const rules::Table& table);

}  // namespace SolverTable
