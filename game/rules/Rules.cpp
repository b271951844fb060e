/*
 * Judges moves by reading the table, without changing it. A run is named by its pile and a count
 * from the top, so the card that has to fit is the lowest of the run. Picking up and laying down
 * are judged apart: IsMovable and MovableRuns look at the source, Accepts at the target, and a
 * full check needs both. The target searches go through Accepts, and TapMove tries those searches
 * in turn.
 */
#include "game/rules/Rules.h"

#include <cmath>

namespace rules {

namespace {

bool TakesCount(const Table& table, Place from, int count) {
    return count >= 1 && count <= static_cast<int>(table.Pile(from).size());
}

// The lowest card of the run, the one that will touch the target. The count must have passed
// TakesCount first, or the index falls outside the pile; 3 cards of a pile of 7 give index 4.
TableCard RunCard(const Table& table, Place from, int count) {
    const PileCards& pile = table.Pile(from);
    return pile[pile.size() - count];
}

// Slots that are not empty or occupied as wanted are skipped before Accepts is asked, so one loop
// serves both column searches.
template <int N>
std::optional<Move> FirstTaking(const Table& table, Place from, int count, PlaceKind kind, bool wantEmpty) {
    for (int i = 0; i < N; ++i) {
        const Move move{from, {kind, i}, count};
        if (wantEmpty != table.Pile(move.to).empty()) continue;
        if (Accepts(table, move)) return move;
    }
    return std::nullopt;
}

}  // namespace

bool CanBuildOn(TableCard card, TableCard onto) {
    return card.IsRed() != onto.IsRed() && onto.Rank() == card.Rank() + 1;
}

bool CanGoHome(TableCard card, const PileCards& foundation) {
    if (foundation.empty()) return card.value == Card::Value::Ace;
    return card.suit == foundation.back().suit && card.Rank() == foundation.back().Rank() + 1;
}

// With 2 free cells and 1 column empty, 3 × 2 = 6 cards may go onto a card, but only 3 × 1 = 3
// into that empty column, which cannot be a stopover and the target at once.
int MovableCards(int emptyFreecells, int emptyColumns, bool intoEmptyColumn) {
    const float power = std::pow(2.0f, static_cast<float>(intoEmptyColumn ? emptyColumns - 1 : emptyColumns));
    return (emptyFreecells + 1) * static_cast<int>(power);
}

int MovableCards(const Table& table, bool intoEmptyColumn) {
    return MovableCards(table.EmptyFreecells(), table.EmptyColumns(), intoEmptyColumn);
}

int OrderedLinks(const PileCards& column, int index) {
    int links = 0;
    for (int i = index; i > 0 && CanBuildOn(column[i], column[i - 1]); --i) ++links;
    return links;
}

int FirstMovable(const Table& table, int column) {
    const PileCards& pile = table.columns.at(column);
    const int size = static_cast<int>(pile.size());
    if (size == 0) return 0;
    const int limit = MovableCards(table, false);
    // size - (first - 1) is the length the run would have with one more card. In an ordered column
    // of 7 with a limit of 3, first goes from 6 to 5 to 4 and stops, as index 3 would make a run
    // of 4.
    int first = size - 1;
    while (first > 0 && CanBuildOn(pile[first], pile[first - 1]) && size - (first - 1) <= limit) --first;
    return first;
}

bool IsMovable(const Table& table, Place from, int count) {
    if (!TakesCount(table, from, count)) return false;
    switch (from.kind) {
        case PlaceKind::Column:
            // TakesCount has already refused an empty column and a count above the size, so the
            // index compared here is a real card.
            return static_cast<int>(table.Pile(from).size()) - count >= FirstMovable(table, from.index);
        case PlaceKind::Freecell: return count == 1;
        case PlaceKind::Foundation: break;
    }
    return false;  // foundation cards are never picked up again
}

bool Accepts(const Table& table, const Move& move, bool lifted) {
    if (move.from == move.to || !TakesCount(table, move.from, move.count)) return false;
    const TableCard card = RunCard(table, move.from, move.count);
    const PileCards& target = table.Pile(move.to);
    switch (move.to.kind) {
        case PlaceKind::Foundation: return move.count == 1 && CanGoHome(card, target);
        case PlaceKind::Freecell: return move.count == 1 && target.empty();
        case PlaceKind::Column: break;
    }
    // Only the two touching cards are compared; the length limit for this case is applied by
    // FirstMovable when the run is picked up.
    if (!target.empty()) return CanBuildOn(card, target.back());
    // The limit counts what is empty now: a lifted run has left its pile.
    const int sourceSize = static_cast<int>(table.Pile(move.from).size());
    const bool emptiedCell = lifted && move.from.kind == PlaceKind::Freecell;
    // The table still lists a lifted run in its old pile, so the emptied pile is added by hand.
    // With one free cell and one column empty, a whole column of 3 is refused unlifted (2 × 1 = 2)
    // but accepted lifted (2 × 2 = 4).
    const bool emptiedColumn = lifted && move.from.kind == PlaceKind::Column && move.count == sourceSize;
    const int limit = MovableCards(table.EmptyFreecells() + (emptiedCell ? 1 : 0),
                                   table.EmptyColumns() + (emptiedColumn ? 1 : 0), true);
    return limit >= move.count;
}

std::optional<Move> ToFoundation(const Table& table, Place from, int count) {
    for (int i = 0; i < FOUNDATIONS; ++i)
        if (const Move move{from, Place::Foundation(i), count}; Accepts(table, move)) return move;
    return std::nullopt;
}

std::optional<Move> ToColumnCard(const Table& table, Place from, int count) {
    return FirstTaking<COLUMNS>(table, from, count, PlaceKind::Column, false);
}

std::optional<Move> ToEmptyColumn(const Table& table, Place from, int count) {
    return FirstTaking<COLUMNS>(table, from, count, PlaceKind::Column, true);
}

std::optional<Move> ToFreecell(const Table& table, Place from, int count) {
    for (int i = 0; i < FREECELLS; ++i)
        if (const Move move{from, Place::Freecell(i), count}; Accepts(table, move)) return move;
    return std::nullopt;
}

// Must be asked before the move is applied, while the target is still empty and the source still
// holds the run.
bool GainsNothing(const Table& table, const Move& move) {
    if (move.from.kind == PlaceKind::Freecell) return move.to.kind == PlaceKind::Freecell;
    return move.from.kind == PlaceKind::Column && move.to.kind == PlaceKind::Column && table.Pile(move.to).empty() &&
           move.count == static_cast<int>(table.Pile(move.from).size());
}

std::optional<Move> TapMove(const Table& table, Place from, int count) {
    // When the target found for one kind gains nothing, the search goes on to the next kind, not
    // to another slot of the same kind. Whether the run may be picked up is left to the caller.
    for (auto find : {ToFoundation, ToColumnCard, ToEmptyColumn, ToFreecell})
        if (std::optional<Move> move = find(table, from, count); move && !GainsNothing(table, *move)) return move;
    return std::nullopt;
}

std::vector<Run> MovableRuns(const Table& table) {
    std::vector<Run> runs;
    for (int c = 0; c < COLUMNS; ++c) {
        const int size = static_cast<int>(table.columns[c].size());
        // An empty column gives 0 for both bounds and adds nothing. With 7 cards and a first index
        // of 4, the runs hold 3, 2 and 1 cards.
        for (int i = FirstMovable(table, c); i < size; ++i) runs.push_back({Place::Column(c), size - i});
    }
    for (int f = 0; f < FREECELLS; ++f)
        if (!table.freecells[f].empty()) runs.push_back({Place::Freecell(f), 1});
    return runs;
}

std::vector<Move> LegalMoves(const Table& table) {
    std::vector<Move> moves;
    for (const Run& run : MovableRuns(table)) {
        // Each accepting slot counts as its own move, so an Ace yields one for every empty
        // foundation, and moves that gain nothing are listed too.
        auto tryAll = [&](PlaceKind kind, int count) {
            for (int i = 0; i < count; ++i)
                if (const Move move{run.from, {kind, i}, run.count}; Accepts(table, move)) moves.push_back(move);
        };
        tryAll(PlaceKind::Foundation, FOUNDATIONS);
        tryAll(PlaceKind::Column, COLUMNS);
        tryAll(PlaceKind::Freecell, FREECELLS);
    }
    return moves;
}

// Equal ranks do not block each other: 9, 7, 7, 2 from the bottom up passes, while a 6 lying on a
// 5 fails. Free cells need no look, as nothing covers a card there.
bool IsAutoCompletePossible(const Table& table) {
    for (const PileCards& column : table.columns)
        for (std::size_t i = 1; i < column.size(); ++i)
            if (column[i - 1].Rank() < column[i].Rank()) return false;
    return true;
}

}  // namespace rules
