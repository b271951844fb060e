#pragma once

#include <array>
#include <cstdint>

#include "tools/solver/Position.h"

namespace solver {

// The best-first search's estimate of the work left in a position: cards still to go home;
// cards that lie on a lower card of their column (each has to be moved away before that card
// can go home); cards that do not continue the run below them (each costs a move of its own);
// how deep the next card of each foundation is buried; and the room left in free cells and
// empty columns. Lower is closer to a win.
//
// The disorder of each column is kept, so that the estimate of a position one move further
// on looks again only at the columns that move changed.
class WorkEstimate {
public:
    explicit WorkEstimate(const Position& position);
    int Value() const { return _value; }
    // The estimate of a position reached from this one by one move and the foundation moves
    // played automatically after it.
    WorkEstimate After(const Position& child) const;

private:
    WorkEstimate() = default;
    // Cards on a lower card of the column, and cards not continuing the run below them.
    static int Disorder(const Position& position, int column);
    void Total(const Position& position);

    std::array<std::uint8_t, Position::COLUMNS> _disorder{};
    std::array<std::uint8_t, Position::COLUMNS> _heights{};
    int _value = 0;
};

}  // namespace solver
