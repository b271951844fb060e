#include "solver/MoveGenerator.h"

#include <algorithm>
#include <array>
#include <bit>

namespace solver {

void MoveGenerator::Generate(const Position& position, std::vector<Move>& moves, Scope scope) {
    moves.clear();
    // For every card code, the column whose top card it is, as a bit: the columns a card fits
    // on are then two look-ups away.
    std::array<std::uint8_t, 64> topColumns{};
    std::array<Card, Position::COLUMNS> tops;
    int emptyColumn = -1;
    int emptyColumns = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) {
        tops[column] = position.Top(column);
        topColumns[tops[column].Code()] = static_cast<std::uint8_t>(1u << column);
        if (tops[column].IsNone()) {
            if (emptyColumn < 0) emptyColumn = column;
            ++emptyColumns;
        }
    }
    topColumns[0] = 0;
    auto columnsTaking = [&](Card card) -> unsigned {
        const int rank = card.Rank() + 1;
        const int suit = card.IsRed() ? 0 : 1;
        return topColumns[Card(rank, suit).Code()] | topColumns[Card(rank, suit + 2).Code()];
    };
    int emptyCell = -1;
    int emptyCells = 0;
    for (int cell = Position::FREE_CELLS - 1; cell >= 0; --cell) {
        if (position.FreeCell(cell).IsNone()) {
            emptyCell = cell;
            ++emptyCells;
        }
    }
    // "No card" has rank 0 and never goes home.
    auto goesHome = [&](Card card) { return card.Rank() == position.Foundation(card.Suit()) + 1; };
    // The longest run onto a card, and into an empty column (which then does not count).
    const int maxOntoCard = (emptyCells + 1) << emptyColumns;
    const int maxIntoEmpty = emptyColumn >= 0 ? (emptyCells + 1) << (emptyColumns - 1) : 0;

    for (int column = 0; column < Position::COLUMNS; ++column) {
        if (goesHome(tops[column])) moves.push_back({Move::Column(column), Move::FOUNDATION, 1});
    }
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) {
        const Card card = position.FreeCell(cell);
        if (card.IsNone()) continue;
        if (goesHome(card)) moves.push_back({Move::FreeCell(cell), Move::FOUNDATION, 1});
        for (unsigned targets = columnsTaking(card); targets != 0; targets &= targets - 1) {
            moves.push_back({Move::FreeCell(cell), Move::Column(std::countr_zero(targets)), 1});
        }
        if (emptyColumn >= 0) moves.push_back({Move::FreeCell(cell), Move::Column(emptyColumn), 1});
    }
    for (int from = 0; from < Position::COLUMNS; ++from) {
        const int height = position.Height(from);
        if (height == 0) continue;
        const int run = position.RunLength(from);
        // Each target takes the part of the run that starts one rank below its top card.
        unsigned targets = 0;
        for (int count = 1; count <= std::min(run, maxOntoCard); ++count) {
            targets |= columnsTaking(position.At(from, height - count));
        }
        for (; targets != 0; targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const int count = tops[to].Rank() - tops[from].Rank();
            moves.push_back({Move::Column(from), Move::Column(to), static_cast<std::uint8_t>(count)});
        }
        if (emptyColumn >= 0) {
            const int longest = std::min({run, maxIntoEmpty, height - 1});
            for (int count = longest; count >= 1; --count) {
                moves.push_back({Move::Column(from), Move::Column(emptyColumn), static_cast<std::uint8_t>(count)});
            }
        }
        // A run of two or more: the top card lies on the card it belongs on.
        if (emptyCell >= 0 && !(scope == Scope::Focused && run > 1)) {
            moves.push_back({Move::Column(from), Move::FreeCell(emptyCell), 1});
        }
    }
}

}  // namespace solver
