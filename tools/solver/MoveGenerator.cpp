/*
 * Lists the moves the search can try from one position into a list the caller owns and can reuse.
 * It first reads the column tops, the empty places and the rank each foundation takes next, then
 * emits moves home from columns, moves out of free cells, and finally moves between columns and
 * into a free cell.
 */
#include "tools/solver/MoveGenerator.h"

#include <algorithm>
#include <array>

namespace solver {

void MoveGenerator::Generate(const Position& position, std::vector<Move>& moves, Scope scope) {
    moves.clear();
    // Read once what every pair of places below asks for.
    std::array<Card, Position::COLUMNS> tops;
    std::array<int, Card::SUITS> nextRanks;
    int emptyColumn = -1;
    int emptyColumns = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) {
        tops[column] = position.Top(column);
        if (tops[column].IsNone()) {
            if (emptyColumn < 0) emptyColumn = column;
            ++emptyColumns;
        }
    }
    // Scanning from the last cell down leaves the lowest-numbered empty cell here, or -1 when all
    // are taken.
    int emptyCell = -1;
    int emptyCells = 0;
    for (int cell = Position::FREE_CELLS - 1; cell >= 0; --cell) {
        if (position.FreeCell(cell).IsNone()) {
            emptyCell = cell;
            ++emptyCells;
        }
    }
    for (int suit = 0; suit < Card::SUITS; ++suit) nextRanks[suit] = position.Foundation(suit) + 1;
    // A full foundation asks for rank 14, which no card has.
    auto goesHome = [&](Card card) { return !card.IsNone() && card.Rank() == nextRanks[card.Suit()]; };
    // The longest run onto a card, and into an empty column (which then does not count).
    const int maxOntoCard = (emptyCells + 1) << emptyColumns;
    // The test also keeps the shift from going negative when no column is empty. With two empty
    // cells and one empty column, 6 cards can go onto a card but only 3 into the column.
    const int maxIntoEmpty = emptyColumn >= 0 ? (emptyCells + 1) << (emptyColumns - 1) : 0;

    for (int column = 0; column < Position::COLUMNS; ++column) {
        if (goesHome(tops[column])) moves.push_back({Move::Column(column), Move::FOUNDATION, 1});
    }
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) {
        const Card card = position.FreeCell(cell);
        if (card.IsNone()) continue;
        if (goesHome(card)) moves.push_back({Move::FreeCell(cell), Move::FOUNDATION, 1});
        for (int column = 0; column < Position::COLUMNS; ++column) {
            if (!tops[column].IsNone() && card.FitsOn(tops[column])) {
                moves.push_back({Move::FreeCell(cell), Move::Column(column), 1});
            }
        }
        if (emptyColumn >= 0) moves.push_back({Move::FreeCell(cell), Move::Column(emptyColumn), 1});
    }
    for (int from = 0; from < Position::COLUMNS; ++from) {
        const int height = position.Height(from);
        if (height == 0) continue;
        const int run = position.RunLength(from);
        const int topRank = tops[from].Rank();
        // A run of `count` cards fits on a card one rank above its bottom card, of the other
        // colour; within a run the colours alternate, so the count decides the colour too.
        const int longestOntoCard = std::min(run, maxOntoCard);
        for (int to = 0; to < Position::COLUMNS; ++to) {
            const Card target = tops[to];
            // Target 9 and top card 6 give a count of 3: the 8, 7 and 6 move, and as 3 is odd the
            // 6 and the 9 must differ in colour.
            const int count = target.Rank() - topRank;
            if (count < 1 || count > longestOntoCard || to == from) continue;
            if ((tops[from].IsRed() != target.IsRed()) == (count % 2 == 1)) {
                moves.push_back({Move::Column(from), Move::Column(to), static_cast<std::uint8_t>(count)});
            }
        }
        if (emptyColumn >= 0) {
            // A column of one card gives 0 here, so the loop below adds nothing for it.
            const int longest = std::min({run, maxIntoEmpty, height - 1});
            for (int count = longest; count >= 1; --count) {
                moves.push_back({Move::Column(from), Move::Column(emptyColumn), static_cast<std::uint8_t>(count)});
            }
        }
        // The height test comes first because a lone card has no row beneath it to read. Focused
        // scope drops legal moves here, so running out of them does not prove a deal lost.
        const bool onItsParent = height > 1 && tops[from].FitsOn(position.At(from, height - 2));
        if (emptyCell >= 0 && !(scope == Scope::Focused && onItsParent)) {
            moves.push_back({Move::Column(from), Move::FreeCell(emptyCell), 1});
        }
    }
}

}  // namespace solver
