#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "solver/Card.h"
#include "solver/Deal.h"
#include "solver/Move.h"

namespace solver {

// A FreeCell position: eight columns, four free cells, and for each suit the highest rank on
// its foundation. Columns are listed from the bottom card (the first dealt) to the top card.
class Position {
public:
    static constexpr int COLUMNS = 8;
    static_assert(COLUMNS == 8, "Heights() holds one byte a column");
    static constexpr int FREE_CELLS = 4;
    // Play from a deal never builds a column past 19 cards (7 dealt + Q..A on a King).
    static constexpr int COLUMN_CAPACITY = 20;
    // Foundations, free cells, column heights, then the cards of the columns one after another.
    static constexpr int PACKED_SIZE = Card::SUITS + FREE_CELLS + COLUMNS + 52;
    using Packed = std::array<std::uint8_t, PACKED_SIZE>;

    static Position FromDeal(const Deal& deal);

    int Height(int column) const { return _heights[column]; }
    // The heights of all columns, one byte each, column 0 in the lowest byte: positions compare
    // all their heights at once.
    std::uint64_t Heights() const {
        std::uint64_t heights;
        std::memcpy(&heights, _heights.data(), sizeof heights);
        return heights;
    }
    Card At(int column, int row) const { return _columns[column][row]; }
    // The cards of a column from `row` up, bottom card first.
    const Card* CardsFrom(int column, int row) const { return &_columns[column][row]; }
    // "No card" for an empty column, whose first row is always clear.
    Card Top(int column) const { return _columns[column][_heights[column] - (_heights[column] != 0)]; }
    Card FreeCell(int index) const { return _freeCells[index]; }
    const Card* FreeCellCard(int index) const { return &_freeCells[index]; }
    int Foundation(int suit) const { return _foundations[suit]; }
    int EmptyFreeCells() const {
        int empty = 0;
        for (Card card : _freeCells) empty += card.IsNone();
        return empty;
    }
    int EmptyColumns() const {
        int empty = 0;
        for (std::uint8_t height : _heights) empty += height == 0;
        return empty;
    }
    int CardsOnFoundations() const { return _foundations[0] + _foundations[1] + _foundations[2] + _foundations[3]; }
    // The row of `card` in `column`, or -1 when it lies elsewhere.
    int RowIn(Card card, int column) const {
        const std::uint8_t place = _places[card.Code()];
        return place < FIRST_FREE_CELL_PLACE && place >> ROW_BITS == column ? place & ROW_MASK : -1;
    }
    // The number of cards lying on `card` in its column: 0 for a card on top of a column or in
    // a free cell, -1 for a card not in play.
    int CardsAbove(Card card) const {
        const std::uint8_t place = _places[card.Code()];
        if (place < FIRST_FREE_CELL_PLACE) return _heights[place >> ROW_BITS] - 1 - (place & ROW_MASK);
        return place == NOWHERE ? -1 : 0;
    }
    bool IsWon() const { return CardsOnFoundations() == 52; }
    // The number of cards on top of `column` that form a run (each on the next, alternating).
    int RunLength(int column) const { return _runs[column]; }
    // The longest run that may be moved at once: (free cells + 1) × 2^(empty columns), where an
    // empty target column does not count.
    int MaxRunMove(bool toEmptyColumn) const;
    // Whether a card may go to its foundation now without spoiling any solution: nothing that
    // is still in play could ever need to be put on it.
    bool IsSafeToFoundation(Card card) const {
        const int rank = card.Rank();
        if (rank != _foundations[card.Suit()] + 1) return false;
        if (rank <= 2) return true;
        // Only cards of the other colour one rank lower could be put on this card: once both
        // are home it has no use left. Once both of two ranks lower are home, those one rank
        // lower may go home whenever they are free, and would need this card only as a place
        // for the card two ranks lower of the other suit of this colour (this suit's is home);
        // once that one may go home whenever it is free too, nothing needs this card.
        const int firstOther = card.IsRed() ? 0 : 1;
        const int otherColourHome = std::min(_foundations[firstOther], _foundations[firstOther + 2]);
        const int sameColourOtherSuit = card.Suit() ^ 2;
        return otherColourHome >= rank - 1 ||
               (otherColourHome >= rank - 2 && _foundations[sameColourOtherSuit] >= rank - 3);
    }

    // Building and editing, used by the readers; no rule checks.
    void PushToColumn(int column, Card card);
    void SetFreeCell(int index, Card card);
    void SetFoundation(int suit, int rank) { _foundations[suit] = static_cast<std::uint8_t>(rank); }
    // Empty text when the position holds each of the 52 cards exactly once.
    std::string Problem() const;

    // Carries out a move the caller knows to be legal (a run move between columns moves
    // `count` cards at once).
    void Apply(const Move& move);
    // Plays every safe foundation move, appending them to `played` when given.
    void AutoPlay(std::vector<Move>* played);
    // Whether AutoPlay may find work after `move`, in a position where no card is safe to go
    // home (as after AutoPlay): only a move home changes what is safe, and else only the card
    // the move lays bare is new.
    bool MayStartAutoPlay(const Move& move) const {
        if (move.to == Move::FOUNDATION) return true;
        if (!Move::IsColumn(move.from)) return false;
        const int rest = _heights[move.from] - move.count;
        return rest > 0 && IsSafeToFoundation(_columns[move.from][rest - 1]);
    }
    // Apply and AutoPlay in one, for a position where no card is safe to go home.
    void Play(const Move& move) {
        const bool autoPlay = MayStartAutoPlay(move);
        Apply(move);
        if (autoPlay) AutoPlay(nullptr);
    }

    // Equal for positions that differ only in the order of columns or of free cells.
    std::uint64_t CanonicalHash() const;
    // The canonical hash is a sum of mixed column keys. A caller that hashes many positions one
    // move on from this one keeps them, so that each of those mixes only what its move changed.
    struct MixedKeys {
        std::array<std::uint64_t, COLUMNS> columns{};
        std::uint64_t sum = 0;
    };
    MixedKeys Mixed() const;
    // CanonicalHash() of this position after `move`, without making that position, for a move
    // after which MayStartAutoPlay is false; `mixed` are this position's.
    std::uint64_t CanonicalHashAfter(const Move& move, const MixedKeys& mixed) const;

    Packed Pack() const;
    static Position Unpack(const Packed& packed);

    bool operator==(const Position& other) const;

private:
    // Places of cards: column << ROW_BITS | row, a free cell, or none.
    static constexpr int ROW_BITS = 5;
    static constexpr int ROW_MASK = (1 << ROW_BITS) - 1;
    static_assert(COLUMN_CAPACITY <= 1 << ROW_BITS);
    static constexpr std::uint8_t FIRST_FREE_CELL_PLACE = (COLUMNS - 1) << ROW_BITS | COLUMN_CAPACITY;
    static constexpr std::uint8_t NOWHERE = 0xff;
    static constexpr std::array<std::uint8_t, 64> NoPlaces() {
        std::array<std::uint8_t, 64> places{};
        places.fill(NOWHERE);
        return places;
    }

    Card PopFromColumn(int column);
    // Counts the run on top of a column afresh.
    int CountRun(int column) const;
    // Fills an empty column with the cards of `codes`, bottom card first.
    void FillColumn(int column, const std::uint8_t* codes, int count);
    // The exclusive or of the keys the top `count` cards of `column` would have lying from
    // `row` up.
    std::uint64_t KeysOfTop(int column, int count, int row) const;

    std::array<std::array<Card, COLUMN_CAPACITY>, COLUMNS> _columns{};
    std::array<std::uint8_t, COLUMNS> _heights{};
    // RunLength of each column, kept up to date by every change: the move generator asks for
    // all of them in every position.
    std::array<std::uint8_t, COLUMNS> _runs{};
    std::array<Card, FREE_CELLS> _freeCells{};
    std::array<std::uint8_t, Card::SUITS> _foundations{};
    // Kept up to date by every change, so that hashing a position costs no walk over its cards:
    // per column the exclusive or of a random key per card and row, and the sum of a random key
    // per free-cell card (a sum, because the order of the free cells does not matter).
    std::array<std::uint64_t, COLUMNS> _columnKeys{};
    std::uint64_t _freeCellKey = 0;
    // Where each card is, by card code, kept up to date by every change.
    std::array<std::uint8_t, 64> _places = NoPlaces();
};

}  // namespace solver
