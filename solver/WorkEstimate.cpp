#include "solver/WorkEstimate.h"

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
    int disorder = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) {
        Fill(position, column, 0);
        disorder += Top(_columns[column], position.Height(column)).disorder;
    }
    _parts = PartsOf(position, disorder);
    _value = Weigh(_parts);
}

unsigned WorkEstimate::ChangedColumns(std::uint64_t heights, std::uint64_t otherHeights) {
    const std::uint64_t changed = ~ZeroBytes(heights ^ otherHeights) & 0x8080808080808080ULL;
    unsigned columns = 0;
    for (int column = 0; column < Position::COLUMNS; ++column) columns |= (changed >> (8 * column + 7) & 1) << column;
    return columns;
}

void WorkEstimate::Fill(const Position& position, int column, int row) {
    Column& figures = _columns[column];
    const int height = position.Height(column);
    if (row >= height) return;
    // The figures of the row below are carried in a local: read back from the array each time,
    // they would wait for the store just made.
    Below under = Top(figures, row);
    Card below = row ? position.At(column, row - 1) : Card();
    for (; row < height; ++row) {
        const Card card = position.At(column, row);
        under = With(card, below, under);
        figures[row] = under;
        below = card;
    }
}

void WorkEstimate::MoveOn(const Position& child) {
    const std::uint64_t heights = child.Heights();
    int disorder = _parts.disorder;
    // A move and the foundation moves after it only take cards off a column or only put cards
    // on it, and the figures up to a row do not depend on the cards above it.
    for (unsigned changed = ChangedColumns(_heights, heights); changed != 0; changed &= changed - 1) {
        const int column = std::countr_zero(changed);
        const int before = _heights >> (8 * column) & 0xff;
        disorder -= Top(_columns[column], before).disorder;
        Fill(child, column, before);
        disorder += Top(_columns[column], child.Height(column)).disorder;
    }
    _heights = heights;
    _parts = PartsOf(child, disorder);
    _value = Weigh(_parts);
}

int WorkEstimate::ValueAfter(const Position& child) const {
    int disorder = _parts.disorder;
    for (unsigned changed = ChangedColumns(_heights, child.Heights()); changed != 0; changed &= changed - 1) {
        const int column = std::countr_zero(changed);
        const int before = _heights >> (8 * column) & 0xff;
        const int height = child.Height(column);
        Below top = Top(_columns[column], height < before ? height : before);
        for (int row = before; row < height; ++row) {
            top = With(child.At(column, row), row ? child.At(column, row - 1) : Card(), top);
        }
        disorder += top.disorder - Top(_columns[column], before).disorder;
    }
    return Weigh(PartsOf(child, disorder));
}

int WorkEstimate::ValueAfter(const Position& position, const Move& move) const {
    // No card goes home, so only the two places of the move change: their disorder, the room
    // they leave or take, and how deep the next cards lie in them (the moved cards keep what
    // lies on them).
    Parts parts = _parts;
    const int count = move.count;
    const Card* cards = nullptr;
    if (Move::IsColumn(move.from)) {
        const int rest = position.Height(move.from) - count;
        cards = position.CardsFrom(move.from, rest);
        parts.disorder += Top(_columns[move.from], rest).disorder - Top(_columns[move.from], rest + count).disorder;
        parts.emptyColumns += rest == 0;
        for (int suit = 0; suit < Card::SUITS; ++suit) {
            const int row = position.RowIn(Card(position.Foundation(suit) + 1, suit), move.from);
            if (row >= 0 && row < rest) parts.buried -= count;
        }
    } else {
        cards = position.FreeCellCard(move.from - Move::FIRST_FREE_CELL);
        --parts.usedCells;
    }
    if (Move::IsColumn(move.to)) {
        const int height = position.Height(move.to);
        Below top = Top(_columns[move.to], height);
        Card below = position.Top(move.to);
        for (int i = 0; i < count; ++i) {
            top = With(cards[i], below, top);
            below = cards[i];
        }
        parts.disorder += top.disorder - Top(_columns[move.to], height).disorder;
        parts.emptyColumns -= height == 0;
        for (int suit = 0; suit < Card::SUITS; ++suit) {
            if (position.RowIn(Card(position.Foundation(suit) + 1, suit), move.to) >= 0) parts.buried += count;
        }
    } else {
        ++parts.usedCells;
    }
    return Weigh(parts);
}

WorkEstimate::Below WorkEstimate::With(Card card, Card below, const Below& under) {
    const int rank = card.Rank();
    const bool breaksRun = !below.IsNone() && !card.FitsOn(below);
    Below figures;
    figures.disorder = static_cast<std::uint8_t>(under.disorder + (rank > under.lowest) + breaksRun);
    figures.lowest = static_cast<std::uint8_t>(rank < under.lowest ? rank : under.lowest);
    return figures;
}

WorkEstimate::Parts WorkEstimate::PartsOf(const Position& position, int disorder) {
    Parts parts;
    parts.disorder = disorder;
    // Adds up the flags of the zero bytes in the top byte.
    parts.emptyColumns = static_cast<int>((ZeroBytes(position.Heights()) >> 7) * 0x0101010101010101ULL >> 56);
    parts.cardsOut = 52;
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        const int rank = position.Foundation(suit);
        parts.cardsOut -= rank;
        if (rank < Card::RANKS) parts.buried += position.CardsAbove(Card(rank + 1, suit));
    }
    for (int cell = 0; cell < Position::FREE_CELLS; ++cell) parts.usedCells += !position.FreeCell(cell).IsNone();
    return parts;
}

int WorkEstimate::Weigh(const Parts& parts) {
    // Weights found by measuring the searches over many deals: these need the fewest positions
    // for solutions no longer than before.
    return 22 * parts.cardsOut + 6 * parts.disorder + 4 * parts.buried + 7 * parts.usedCells - 4 * parts.emptyColumns;
}

}  // namespace solver
