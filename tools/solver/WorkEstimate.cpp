#include "tools/solver/WorkEstimate.h"

namespace solver {

WorkEstimate::WorkEstimate(const Position& position) {
    for (int column = 0; column < Position::COLUMNS; ++column) {
        _disorder[column] = static_cast<std::uint8_t>(Disorder(position, column));
        _heights[column] = static_cast<std::uint8_t>(position.Height(column));
    }
    Total(position);
}

WorkEstimate WorkEstimate::After(const Position& child) const {
    WorkEstimate estimate;
    for (int column = 0; column < Position::COLUMNS; ++column) {
        // A move and the foundation moves after it only take cards off a column or only put
        // cards on it, so a column of the same height holds the same cards.
        const int height = child.Height(column);
        estimate._heights[column] = static_cast<std::uint8_t>(height);
        estimate._disorder[column] =
            height == _heights[column] ? _disorder[column] : static_cast<std::uint8_t>(Disorder(child, column));
    }
    estimate.Total(child);
    return estimate;
}

int WorkEstimate::Disorder(const Position& position, int column) {
    const int height = position.Height(column);
    if (height == 0) return 0;
    Card below = position.At(column, 0);
    int lowest = below.Rank();
    int disorder = 0;
    for (int row = 1; row < height; ++row) {
        const Card card = position.At(column, row);
        const int rank = card.Rank();
        disorder += (rank > lowest) + !card.FitsOn(below);
        lowest = rank < lowest ? rank : lowest;
        below = card;
    }
    return disorder;
}

void WorkEstimate::Total(const Position& position) {
    int disorder = 0;
    int emptyColumns = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) {
        disorder += _disorder[column];
        emptyColumns += _heights[column] == 0;
    }
    int buried = 0;
    int cardsOut = 52;
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        const int rank = position.Foundation(suit);
        cardsOut -= rank;
        if (rank < Card::RANKS) buried += position.CardsAbove(Card(rank + 1, suit));
    }
    int usedCells = 0;
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) usedCells += !position.FreeCell(cell).IsNone();
    _value = 10 * cardsOut + 3 * disorder + 2 * buried + 2 * usedCells - 3 * emptyColumns;
}

}  // namespace solver
