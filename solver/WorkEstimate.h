#pragma once

#include <array>
#include <cstdint>

#include "solver/Position.h"

namespace solver {

// The best-first search's estimate of the work left in a position: cards still to go home;
// cards that lie on a lower card of their column (each has to be moved away before that card
// can go home); cards that do not continue the run below them (each costs a move of its own);
// how deep the next card of each foundation is buried; and the room left in free cells and
// empty columns. Lower is closer to a win.
//
// The disorder of every column up to every row is kept, so that the estimate of a position one
// move further on looks only at the cards that move put on a column.
class WorkEstimate {
public:
    // Estimates count in half points, so that the weights of their parts can be whole numbers:
    // a move already made weighs this much for each unit of the search's path weight.
    static constexpr int MOVE_WEIGHT = 2;

    explicit WorkEstimate(const Position& position);
    int Value() const { return _value; }
    // For a position reached from this one by one move and the foundation moves played
    // automatically after it: becoming its estimate, and only its value.
    void MoveOn(const Position& child);
    int ValueAfter(const Position& child) const;
    // The value after `move` from `position`, the position of this estimate, without making
    // the position the move leads to; for a move after which MayStartAutoPlay is false.
    int ValueAfter(const Position& position, const Move& move) const;

private:
    // Of the cards from the bottom of a column up to a row: those on a lower card of the
    // column, those not continuing the run below them, and the lowest rank.
    struct Below {
        std::uint8_t disorder = 0;
        std::uint8_t lowest = Card::RANKS + 1;
    };
    using Column = std::array<Below, Position::COLUMN_CAPACITY>;

    // What the value weighs.
    struct Parts {
        int cardsOut = 0;
        int disorder = 0;
        int buried = 0;
        int usedCells = 0;
        int emptyColumns = 0;
    };

    // The figures up to a card lying on `below` ("no card" at the bottom of a column), from
    // those of the row below.
    static Below With(Card card, Card below, const Below& under);
    // The figures of the top card of the first `height` cards of a column.
    static Below Top(const Column& column, int height) { return height ? column[height - 1] : Below(); }
    // The columns whose heights differ, as bits.
    static unsigned ChangedColumns(std::uint64_t heights, std::uint64_t otherHeights);
    // Works out the figures of the rows of a column from `row` up.
    void Fill(const Position& position, int column, int row);
    static Parts PartsOf(const Position& position, int disorder);
    static int Weigh(const Parts& parts);

    std::array<Column, Position::COLUMNS> _columns{};
    std::uint64_t _heights = 0;
    Parts _parts;
    int _value = 0;
};

}  // namespace solver
