#include "tools/solver/WorkEstimate.h"

#include <bit>

namespace solver {

namespace {

// A bit set at the top of each byte of `bytes` that is zero.
constexpr std::uint64_t ZeroBytes(std::uint64_t bytes) {
    constexpr std::uint64_t LOW_SEVEN = 0x7f7f7f7f7f7f7f7fULL;
    return ~(((bytes & LOW_SEVEN) + LOW_SEVEN) | bytes | LOW_SEVEN);
}

}  // namespace

WorkEstimate::WorkEstimate(const Position& position) : _heights(position.Heights()) {
    for (int column = 0; column < Position::COLUMNS; ++column) {
        const int height = position.Height(column);
        for (int row = 0; row < height; ++row) {
            _columns[column][row] = With(position, column, row, Top(_columns[column], row));
        }
        _disorder += Top(_columns[column], height).disorder;
    }
    _value = Value(position, _disorder);
}

unsigned WorkEstimate::ChangedColumns(std::uint64_t heights, std::uint64_t otherHeights) {
    const std::uint64_t changed = ~ZeroBytes(heights ^ otherHeights) & 0x8080808080808080ULL;
    unsigned columns = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) columns |= (changed >> (8 * column + 7) & 1) << column;
    return columns;
}

void WorkEstimate::MoveOn(const Position& child) {
    const std::uint64_t heights = child.Heights();
    // A move and the foundation moves after it only take cards off a column or only put cards
    // on it, and the figures up to a row do not depend on the cards above it.
    for (unsigned changed = ChangedColumns(_heights, heights); changed != 0; changed &= changed - 1) {
        const int column = std::countr_zero(changed);
        const int before = _heights >> (8 * column) & 0xff;
        const int height = child.Height(column);
        Column& figures = _columns[column];
        _disorder -= Top(figures, before).disorder;
        for (int row = before; row < height; ++row) figures[row] = With(child, column, row, Top(figures, row));
        _disorder += Top(figures, height).disorder;
    }
    _heights = heights;
    _value = Value(child, _disorder);
}

int WorkEstimate::ValueAfter(const Position& child) const {
    int disorder = _disorder;
    for (unsigned changed = ChangedColumns(_heights, child.Heights()); changed != 0; changed &= changed - 1) {
        const int column = std::countr_zero(changed);
        const int before = _heights >> (8 * column) & 0xff;
        const int height = child.Height(column);
        Below top = Top(_columns[column], height < before ? height : before);
        for (int row = before; row < height; ++row) top = With(child, column, row, top);
        disorder += top.disorder - Top(_columns[column], before).disorder;
    }
    return Value(child, disorder);
}

WorkEstimate::Below WorkEstimate::With(const Position& position, int column, int row, const Below& under) {
    const Card card = position.At(column, row);
    const int rank = card.Rank();
    const bool breaksRun = row > 0 && !card.FitsOn(position.At(column, row - 1));
    Below below;
    below.disorder = static_cast<std::uint8_t>(under.disorder + (rank > under.lowest) + breaksRun);
    below.lowest = static_cast<std::uint8_t>(rank < under.lowest ? rank : under.lowest);
    return below;
}

int WorkEstimate::Value(const Position& position, int disorder) {
    // Adds up the flags of the zero bytes in the top byte.
    const int emptyColumns = static_cast<int>((ZeroBytes(position.Heights()) >> 7) * 0x0101010101010101ULL >> 56);
    int buried = 0;
    int cardsOut = 52;
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        const int rank = position.Foundation(suit);
        cardsOut -= rank;
        const int above = rank < Card::RANKS ? position.CardsAbove(Card(rank + 1, suit)) : 0;
        buried += above;
    }
    int usedCells = 0;
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) usedCells += !position.FreeCell(cell).IsNone();
    // Weights found by measuring the searches over many deals: these need the fewest positions
    // for solutions no longer than before.
    return 22 * cardsOut + 6 * disorder + 4 * buried + 7 * usedCells - 4 * emptyColumns;
}

}  // namespace solver
