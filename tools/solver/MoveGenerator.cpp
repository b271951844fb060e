#include "tools/solver/MoveGenerator.h"

#include <algorithm>

namespace solver {

namespace {

int FirstEmptyColumn(const Position& position) {
    for (int column = 0; column < Position::COLUMNS; ++column) {
        if (position.Height(column) == 0) return column;
    }
    return -1;
}

int FirstEmptyFreeCell(const Position& position) {
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) {
        if (position.FreeCell(cell).IsNone()) return cell;
    }
    return -1;
}

bool GoesHome(const Position& position, Card card) {
    return !card.IsNone() && card.Rank() == position.Foundation(card.Suit()) + 1;
}

}  // namespace

void MoveGenerator::Generate(const Position& position, std::vector<Move>& moves, Scope scope) {
    moves.clear();
    const int emptyColumn = FirstEmptyColumn(position);
    const int emptyCell = FirstEmptyFreeCell(position);
    const int maxOntoCard = position.MaxRunMove(false);
    const int maxIntoEmpty = emptyColumn >= 0 ? position.MaxRunMove(true) : 0;

    for (int column = 0; column < Position::COLUMNS; ++column) {
        if (GoesHome(position, position.Top(column))) {
            moves.push_back({Move::Column(column), Move::FOUNDATION, 1});
        }
    }
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) {
        const Card card = position.FreeCell(cell);
        if (card.IsNone()) continue;
        if (GoesHome(position, card)) moves.push_back({Move::FreeCell(cell), Move::FOUNDATION, 1});
        for (int column = 0; column < Position::COLUMNS; ++column) {
            if (position.Height(column) && card.FitsOn(position.Top(column))) {
                moves.push_back({Move::FreeCell(cell), Move::Column(column), 1});
            }
        }
        if (emptyColumn >= 0) moves.push_back({Move::FreeCell(cell), Move::Column(emptyColumn), 1});
    }
    for (int from = 0; from < Position::COLUMNS; ++from) {
        const int height = position.Height(from);
        if (height == 0) continue;
        const int run = position.RunLength(from);
        const int topRank = position.Top(from).Rank();
        for (int to = 0; to < Position::COLUMNS; ++to) {
            if (to == from || position.Height(to) == 0) continue;
            const Card target = position.Top(to);
            const int count = target.Rank() - topRank;
            if (count < 1 || count > run || count > maxOntoCard) continue;
            if (position.At(from, height - count).FitsOn(target)) {
                moves.push_back({Move::Column(from), Move::Column(to), static_cast<std::uint8_t>(count)});
            }
        }
        if (emptyColumn >= 0) {
            const int longest = std::min({run, maxIntoEmpty, height - 1});
            for (int count = longest; count >= 1; --count) {
                moves.push_back({Move::Column(from), Move::Column(emptyColumn), static_cast<std::uint8_t>(count)});
            }
        }
        const bool onItsParent = height > 1 && position.Top(from).FitsOn(position.At(from, height - 2));
        if (emptyCell >= 0 && !(scope == Scope::Focused && onItsParent)) {
            moves.push_back({Move::Column(from), Move::FreeCell(emptyCell), 1});
        }
    }
}

}  // namespace solver
