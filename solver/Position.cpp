/*
 * Holds a board together with figures derived from it: a hash key and run length per column, a key
 * sum for the free cells, and the place of each card. PushToColumn, PopFromColumn and SetFreeCell
 * update these figures with every card, and Apply and AutoPlay move cards only through them.
 * FillColumn sets the same figures for a whole column at once when a packed position is restored.
 * The hash methods can then start from ready keys instead of walking the board.
 */
#include "solver/Position.h"

#include <algorithm>
#include <cstring>

namespace solver {

namespace {

// Each step can be undone, so different inputs give different results. 0 stays 0, which lets an
// empty column with key 0 add nothing to a hash.
constexpr std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    value ^= value >> 31;
    return value;
}

constexpr int CARD_CODES = 64;

// A random key for every card code at every row of a column, and one more row for the free
// cells. "No card" has the key 0, so an empty column and an empty free cell add nothing.
constexpr auto KEYS = [] {
    std::array<std::array<std::uint64_t, CARD_CODES>, Position::COLUMN_CAPACITY + 1> keys{};
    std::uint64_t seed = 0;
    for (auto& row : keys) {
        // Starts at 1 so that code 0 keeps the zero it was initialised with.
        for (int code = 1; code < CARD_CODES; ++code) row[code] = Mix(seed += 0x9e3779b97f4a7c15ULL);
    }
    return keys;
}();

constexpr std::uint64_t ColumnKey(int row, Card card) { return KEYS[row][card.Code()]; }
constexpr std::uint64_t FreeCellKey(Card card) { return KEYS[Position::COLUMN_CAPACITY][card.Code()]; }

}  // namespace

Position Position::FromDeal(const Deal& deal) {
    Position position;
    for (std::size_t i = 0; i < deal.size(); ++i) position.PushToColumn(static_cast<int>(i % COLUMNS), deal[i]);
    return position;
}

// Each empty column doubles the run that can be moved, except the one the run goes into. With two
// empty cells and one empty column that is 3 << 1 = 6 cards onto a card, but 3 into the empty
// column. The max keeps the shift from going negative when no column is empty.
int Position::MaxRunMove(bool toEmptyColumn) const {
    const int emptyColumns = EmptyColumns() - (toEmptyColumn ? 1 : 0);
    return (EmptyFreeCells() + 1) << std::max(emptyColumns, 0);
}

std::string Position::Problem() const {
    std::array<int, 64> seen{};
    // Empty free cells reach this too; the rank test keeps them out of the count.
    auto count = [&](Card card) {
        if (card.Rank() >= 1 && card.Rank() <= Card::RANKS) ++seen[card.Code()];
    };
    for (int column = 0; column < COLUMNS; ++column) {
        for (int row = 0; row < _heights[column]; ++row) {
            if (_columns[column][row].Rank() < 1 || _columns[column][row].Rank() > Card::RANKS) {
                return "column " + std::to_string(column + 1) + " holds an invalid card";
            }
            count(_columns[column][row]);
        }
    }
    for (Card card : _freeCells) count(card);
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        if (_foundations[suit] > Card::RANKS) return "a foundation holds more than 13 cards";
        // A foundation stores only its top rank, so a 5 stands for five cards, ace to five.
        for (int rank = 1; rank <= _foundations[suit]; ++rank) count(Card(rank, suit));
    }
    for (int suit = 0; suit < Card::SUITS; ++suit) {
        for (int rank = 1; rank <= Card::RANKS; ++rank) {
            const int times = seen[Card(rank, suit).Code()];
            if (times == 0) return "the card " + Card(rank, suit).Text() + " is missing";
            if (times > 1) return "the card " + Card(rank, suit).Text() + " is there more than once";
        }
    }
    return {};
}

// Compares pairs from the top down until one does not fit. For KC 5H 4S 3D, 3D fits on 4S and 4S
// on 5H, but 5H not on KC, so the run is 3. An empty column gives 0, a single card 1.
int Position::CountRun(int column) const {
    const int height = _heights[column];
    int length = height != 0;
    while (length < height && _columns[column][height - length].FitsOn(_columns[column][height - length - 1])) {
        ++length;
    }
    return length;
}

// The caller makes sure there is room and that the move is legal; a card that does not fit is
// still laid down and starts a new run of 1.
void Position::PushToColumn(int column, Card card) {
    const int row = _heights[column]++;
    _runs[column] = static_cast<std::uint8_t>(row > 0 && card.FitsOn(_columns[column][row - 1]) ? _runs[column] + 1 : 1);
    _columns[column][row] = card;
    _columnKeys[column] ^= ColumnKey(row, card);
    _places[card.Code()] = static_cast<std::uint8_t>(column << ROW_BITS | row);
}

Card Position::PopFromColumn(int column) {
    const int row = --_heights[column];
    const Card card = _columns[column][row];
    // Equality compares whole column arrays, spare rows included, so the row has to be blank
    // again.
    _columns[column][row] = Card();
    // The same key XORed a second time cancels out.
    _columnKeys[column] ^= ColumnKey(row, card);
    _places[card.Code()] = NOWHERE;
    // Only when the whole run is gone does the card below start a run of unknown length.
    if (--_runs[column] == 0) _runs[column] = static_cast<std::uint8_t>(CountRun(column));
    return card;
}

// Replaces whatever the cell holds; the old card is left without a place until the caller puts it
// somewhere. The key is a sum, so it does not depend on which cell holds which card.
void Position::SetFreeCell(int index, Card card) {
    _freeCellKey += FreeCellKey(card) - FreeCellKey(_freeCells[index]);
    _places[_freeCells[index].Code()] = NOWHERE;
    _freeCells[index] = card;
    _places[card.Code()] = static_cast<std::uint8_t>(FIRST_FREE_CELL_PLACE + index);
    // "No card" has no place.
    _places[0] = NOWHERE;
}

void Position::Apply(const Move& move) {
    if (Move::IsColumn(move.to) && move.count > 1) {
        // A run keeps its order: its cards go over bottom card first.
        Card run[COLUMN_CAPACITY];
        const int count = move.count;
        for (int i = count - 1; i >= 0; --i) run[i] = PopFromColumn(move.from);
        for (int i = 0; i < count; ++i) PushToColumn(move.to, run[i]);
        return;
    }
    Card card;
    if (Move::IsColumn(move.from)) {
        card = PopFromColumn(move.from);
    } else {
        card = _freeCells[move.from - Move::FIRST_FREE_CELL];
        // The cell is emptied before the card is put down: SetFreeCell erases the card's place,
        // and doing it afterwards would wipe out the new one.
        SetFreeCell(move.from - Move::FIRST_FREE_CELL, Card());
    }
    if (Move::IsColumn(move.to)) {
        PushToColumn(move.to, card);
    } else if (Move::IsFreeCell(move.to)) {
        SetFreeCell(move.to - Move::FIRST_FREE_CELL, card);
    } else {
        // A card sent home keeps the NOWHERE that the pop or the emptied cell gave it.
        _foundations[card.Suit()] = static_cast<std::uint8_t>(card.Rank());
    }
}

// Sweeps the suits until a whole pass plays nothing, since one card going home can free or allow
// another. Moves are appended to played, which may be null, after those already in it.
void Position::AutoPlay(std::vector<Move>* played) {
    bool progress = true;
    while (progress) {
        progress = false;
        for (int suit = 0; suit < Card::SUITS; ++suit) {
            const Card next(_foundations[suit] + 1, suit);
            // A full foundation gives rank 14, so the rank is tested before anything is asked
            // about the card.
            if (next.Rank() > Card::RANKS || CardsAbove(next) != 0 || !IsSafeToFoundation(next)) continue;
            const int place = _places[next.Code()];
            const Move move{place < FIRST_FREE_CELL_PLACE ? Move::Column(place >> ROW_BITS)
                                                          : Move::FreeCell(place - FIRST_FREE_CELL_PLACE),
                            Move::FOUNDATION, 1};
            Apply(move);
            if (played) played->push_back(move);
            progress = true;
        }
    }
}

std::uint64_t Position::CanonicalHash() const {
    // Sums of mixed parts do not depend on the order of the columns. The foundations need no
    // part of their own: they hold exactly the cards that are nowhere else.
    std::uint64_t hash = _freeCellKey;
    for (std::uint64_t key : _columnKeys) hash += Mix(key);
    return Mix(hash);
}

// Computed once per position, this lets CanonicalHashAfter try many moves cheaply. It is out of
// date as soon as a card moves.
Position::MixedKeys Position::Mixed() const {
    MixedKeys mixed;
    for (int column = 0; column < COLUMNS; ++column) {
        mixed.columns[column] = Mix(_columnKeys[column]);
        mixed.sum += mixed.columns[column];
    }
    return mixed;
}

// The combined key of the top count cards as if the lowest of them lay at the given row. A count
// of 2 and row 5 use the keys of rows 5 and 6.
std::uint64_t Position::KeysOfTop(int column, int count, int row) const {
    std::uint64_t keys = 0;
    const Card* cards = &_columns[column][_heights[column] - count];
    for (int i = 0; i < count; ++i) keys ^= ColumnKey(row + i, cards[i]);
    return keys;
}

// Works out the hash without touching the board. For a move between columns, only those two
// columns' parts of the sum are exchanged. The mixed argument has to come from this same position.
std::uint64_t Position::CanonicalHashAfter(const Move& move, const MixedKeys& mixed) const {
    std::uint64_t hash = mixed.sum + _freeCellKey;
    Card card;
    if (Move::IsColumn(move.from)) {
        const int rest = _heights[move.from] - move.count;
        card = _columns[move.from][rest];
        // XORing the leaving cards' keys strips them from the column's key; the old part is then
        // swapped for the new one.
        hash += Mix(_columnKeys[move.from] ^ KeysOfTop(move.from, move.count, rest)) - mixed.columns[move.from];
    } else {
        card = _freeCells[move.from - Move::FIRST_FREE_CELL];
        hash -= FreeCellKey(card);
    }
    if (Move::IsColumn(move.to)) {
        // Keys depend on the row, so the moved cards are keyed anew from the target's height
        // upwards.
        const std::uint64_t keys = Move::IsColumn(move.from) ? KeysOfTop(move.from, move.count, _heights[move.to])
                                                             : ColumnKey(_heights[move.to], card);
        hash += Mix(_columnKeys[move.to] ^ keys) - mixed.columns[move.to];
    } else {
        hash += FreeCellKey(card);
    }
    return Mix(hash);
}

// Unlike CanonicalHash, this tells boards apart that differ only in the order of columns or free
// cells. The keys, runs and places follow from the cards and need no comparison.
bool Position::operator==(const Position& other) const {
    return _columns == other._columns && _heights == other._heights && _freeCells == other._freeCells &&
           _foundations == other._foundations;
}

Position::Packed Position::Pack() const {
    // Whole columns are copied, each over the spare end of the one before, into room for the
    // last one: copies of a fixed size take no branches.
    std::array<std::uint8_t, PACKED_SIZE + COLUMN_CAPACITY> room;
    std::memcpy(&room[0], _foundations.data(), Card::SUITS);
    std::memcpy(&room[Card::SUITS], _freeCells.data(), FREE_CELLS);
    std::memcpy(&room[Card::SUITS + FREE_CELLS], _heights.data(), COLUMNS);
    std::size_t at = Card::SUITS + FREE_CELLS + COLUMNS;
    for (int column = 0; column < COLUMNS; ++column) {
        std::memcpy(&room[at], _columns[column].data(), COLUMN_CAPACITY);
        // Moves on by the real height only: after a column of 7 cards the next one starts 7 bytes
        // later and overwrites the spare rows.
        at += _heights[column];
    }
    Packed packed;
    std::memcpy(packed.data(), room.data(), PACKED_SIZE);
    return packed;
}

// Reads the parts in the order Pack lays them down: foundations, free cells, heights, cards.
Position Position::Unpack(const Packed& packed) {
    Position position;
    std::size_t at = 0;
    for (auto& rank : position._foundations) rank = packed[at++];
    for (int cell = 0; cell < FREE_CELLS; ++cell) position.SetFreeCell(cell, Card::FromCode(packed[at++]));
    // Two readers run side by side: at steps through the heights while codes steps through the
    // cards behind them.
    const std::uint8_t* codes = &packed[at + COLUMNS];
    for (int column = 0; column < COLUMNS; ++column) {
        const int height = packed[at++];
        position.FillColumn(column, codes, height);
        codes += height;
    }
    return position;
}

// Meant for a column that is still empty, as it neither clears rows above count nor forgets the
// places of earlier cards.
void Position::FillColumn(int column, const std::uint8_t* codes, int count) {
    // Works in locals and stores each figure once: through the card bytes the compiler could
    // not keep the column's height and key in registers from one card to the next.
    std::uint64_t key = 0;
    for (int row = 0; row < count; ++row) {
        const Card card = Card::FromCode(codes[row]);
        _columns[column][row] = card;
        key ^= ColumnKey(row, card);
        _places[card.Code()] = static_cast<std::uint8_t>(column << ROW_BITS | row);
    }
    _heights[column] = static_cast<std::uint8_t>(count);
    _columnKeys[column] = key;
    // Has to follow the height, which CountRun reads.
    _runs[column] = static_cast<std::uint8_t>(CountRun(column));
}

}  // namespace solver
