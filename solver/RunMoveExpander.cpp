/*
 * Breaks a run move into single-card moves, applying each to the position as it is recorded, so
 * later steps see the free cells the earlier ones left. A run too long for the free cells is split
 * recursively. Its upper part waits on an empty column while the rest crosses, then follows it.
 */
#include "solver/RunMoveExpander.h"

#include <algorithm>

namespace solver {

namespace {

void Play(Position& position, Move move, std::vector<Move>& singles) {
    position.Apply(move);
    singles.push_back(move);
}

// Moves the top `count` cards from `from` to `to`; `spareColumns` are empty and stay empty.
void MoveRun(Position& position, int count, int from, int to, std::vector<int> spareColumns,
             std::vector<Move>& singles) {
    const int freeCells = position.EmptyFreeCells();
    if (count <= freeCells + 1 || spareColumns.empty()) {
        std::vector<int> parked;
        for (int cell = 0; cell < Position::FREE_CELLS && static_cast<int>(parked.size()) < count - 1; ++cell) {
            if (!position.FreeCell(cell).IsNone()) continue;
            Play(position, {Move::Column(from), Move::FreeCell(cell), 1}, singles);
            parked.push_back(cell);
        }
        Play(position, {Move::Column(from), Move::Column(to), 1}, singles);
        // The last card parked lay deepest in the run, so it goes onto the target first.
        for (auto cell = parked.rbegin(); cell != parked.rend(); ++cell) {
            Play(position, {Move::FreeCell(*cell), Move::Column(to), 1}, singles);
        }
        return;
    }
    const int spare = spareColumns.back();
    spareColumns.pop_back();
    // With 2 free cells, one spare and 5 cards, this is min(4, 3 << 0) = 3: three cards wait on
    // the spare, two cross, then the three follow.
    const int part = std::min(count - 1, (freeCells + 1) << spareColumns.size());
    MoveRun(position, part, from, spare, spareColumns, singles);
    MoveRun(position, count - part, from, to, spareColumns, singles);
    MoveRun(position, part, spare, to, spareColumns, singles);
}

}  // namespace

void RunMoveExpander::Expand(Position& position, const Move& move, std::vector<Move>& singles) {
    if (move.count == 1 || !Move::IsColumn(move.from) || !Move::IsColumn(move.to)) {
        Play(position, move, singles);
        return;
    }
    std::vector<int> spareColumns;
    for (int column = Position::COLUMNS - 1; column >= 0; --column) {
        // An empty target is no spare, since the run lands there.
        if (column != move.from && column != move.to && position.Height(column) == 0) {
            spareColumns.push_back(column);
        }
    }
    MoveRun(position, move.count, move.from, move.to, spareColumns, singles);
}

}  // namespace solver
