#include "tools/solver/WorkEstimate.h"

namespace solver {

WorkEstimate::WorkEstimate(const Position& position) {
    _value = CommonShare(position);
    for (int column = 0; column < Position::COLUMNS; ++column) {
        _columnShares[column] = ColumnShare(position, column);
        _heights[column] = static_cast<std::uint8_t>(position.Height(column));
        _value += _columnShares[column];
    }
    for (int suit = 0; suit < Card::SUITS; ++suit) _foundations[suit] = static_cast<std::uint8_t>(position.Foundation(suit));
}

WorkEstimate WorkEstimate::After(const Position& child) const {
    // How deep the next cards lie depends on the foundations: when they moved, every column is
    // counted afresh.
    bool foundationsMoved = false;
    for (int suit = 0; suit < Card::SUITS; ++suit) foundationsMoved |= child.Foundation(suit) != _foundations[suit];
    if (foundationsMoved) return WorkEstimate(child);
    WorkEstimate estimate;
    estimate._foundations = _foundations;
    estimate._value = CommonShare(child);
    for (int column = 0; column < Position::COLUMNS; ++column) {
        // A move only takes cards off a column or only puts cards on it, so a column of the
        // same height holds the same cards.
        const int height = child.Height(column);
        estimate._heights[column] = static_cast<std::uint8_t>(height);
        estimate._columnShares[column] = height == _heights[column] ? _columnShares[column] : ColumnShare(child, column);
        estimate._value += estimate._columnShares[column];
    }
    return estimate;
}

int WorkEstimate::ColumnShare(const Position& position, int column) {
    const int height = position.Height(column);
    Card below;
    int lowest = Card::RANKS + 1;
    int blockers = 0;
    int breaks = 0;
    int buried = 0;
    for (int row = 0; row < height; ++row) {
        const Card card = position.At(column, row);
        const int rank = card.Rank();
        blockers += rank > lowest;
        lowest = rank < lowest ? rank : lowest;
        breaks += row > 0 && !card.FitsOn(below);
        buried += rank == position.Foundation(card.Suit()) + 1 ? height - 1 - row : 0;
        below = card;
    }
    return 3 * blockers + 3 * breaks + 2 * buried;
}

int WorkEstimate::CommonShare(const Position& position) {
    const int cardsOut = 52 - position.CardsOnFoundations();
    const int usedCells = Position::FREE_CELLS - position.EmptyFreeCells();
    return 10 * cardsOut + 2 * usedCells - 3 * position.EmptyColumns();
}

}  // namespace solver
