#pragma once
// The stacking rules on the table value: what may lie on what, how many cards move at once,
// which cards may be picked up, and which moves a position allows.
#include <optional>
#include <vector>

#include "game/rules/Table.h"

namespace rules {

// `card` may lie on `onto` in a column: colours differ and `onto` is one higher.
bool CanBuildOn(TableCard card, TableCard onto);
// `card` may go on this foundation: an Ace on an empty one, else the same suit one higher.
bool CanGoHome(TableCard card, const PileCards& foundation);

// The longest run that moves at once: (empty free cells + 1) × 2^(empty columns), one
// empty column fewer when the run goes into one. The power is a 32-bit float, truncated,
// so an empty-column move with no empty column allows 0.
int MovableCards(int emptyFreecells, int emptyColumns, bool intoEmptyColumn);
int MovableCards(const Table& table, bool intoEmptyColumn);

// How many correctly stacked links run down from the card at `index` of the column.
int OrderedLinks(const PileCards& column, int index);

// The lowest card of the column that may be picked up with its run (the column's size when
// it is empty): the last card always, a lower one while its run descends in alternating
// colours and is no longer than the limit onto a card.
int FirstMovable(const Table& table, int column);
// Whether the top `count` cards of `from` may be picked up together.
bool IsMovable(const Table& table, Place from, int count);

// Whether the target takes the run. With `lifted` the run already hangs above the table, as
// during a drag, so a pile it has emptied counts as empty. A move back to its own pile is no
// move and is refused. Whether the run may be picked up is not asked here.
bool Accepts(const Table& table, const Move& move, bool lifted = false);

// The first target of each kind, in slot order, that takes the run; none otherwise.
std::optional<Move> ToFoundation(const Table& table, Place from, int count);
std::optional<Move> ToColumnCard(const Table& table, Place from, int count);
std::optional<Move> ToEmptyColumn(const Table& table, Place from, int count);
std::optional<Move> ToFreecell(const Table& table, Place from, int count);

// A move that leaves the table as good as it was: a free-cell card to another free cell, a
// run that is its whole column to another empty column.
bool GainsNothing(const Table& table, const Move& move);
// Where a tap sends the run: the first foundation, else the first column card, empty column
// or free cell that takes it, never by a move that gains nothing.
std::optional<Move> TapMove(const Table& table, Place from, int count);

// Every move the player can make: every run that may be picked up, to every pile that
// takes it; sources column by column from the bottom up, then the free cells.
std::vector<Move> LegalMoves(const Table& table);

// A card that may be picked up, with the cards lying on it.
struct Run {
    Place from;
    int count = 1;
};
// Every run that may be picked up, in the order the hint search tries them: column by column
// from the bottom card up, then the free cells.
std::vector<Run> MovableRuns(const Table& table);

// No column card lies on a lower one: every card can go home, lowest first.
bool IsAutoCompletePossible(const Table& table);

}  // namespace rules
