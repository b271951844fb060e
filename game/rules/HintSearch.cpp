/*
 * Finds a hint by walking one list of movable runs up to four times, each time for a less useful
 * kind of move, and returning at the first match. The table is only read, so the list taken at the
 * start holds for all the passes.
 */
#include "game/rules/HintSearch.h"

#include "game/rules/Rules.h"

namespace rules {

namespace {

// A free-cell card lies on nothing: no ordered links.
int LinksOf(const Table& table, const Run& run) {
    if (run.from.kind != PlaceKind::Column) return 0;
    const PileCards& column = table.Pile(run.from);
    return OrderedLinks(column, static_cast<int>(column.size()) - run.count);
}

}  // namespace

std::optional<Move> FindHint(const Table& table) {
    const std::vector<Run> runs = MovableRuns(table);
    for (const Run& run : runs)
        if (auto move = ToFoundation(table, run.from, run.count)) return move;

    for (const Run& run : runs) {
        const auto move = ToColumnCard(table, run.from, run.count);
        if (!move) continue;
        const PileCards& target = table.Pile(move->to);
        // A red 7 lying on a black 8 has one link, so another black 8 with no link of its own is
        // passed over; equal counts go through.
        if (OrderedLinks(target, static_cast<int>(target.size()) - 1) < LinksOf(table, run)) continue;
        return move;
    }

    for (const Run& run : runs) {
        const auto move = ToEmptyColumn(table, run.from, run.count);
        if (!move) continue;
        // Ordered from the card down to the column's bottom: moving it gains nothing.
        const bool reachesBottom = run.from.kind == PlaceKind::Column &&
                                   LinksOf(table, run) == static_cast<int>(table.Pile(run.from).size()) - run.count;
        if (!reachesBottom) return move;
    }

    for (const Run& run : runs) {
        // A free-cell card is skipped, as shifting it to another cell changes nothing.
        if (run.from.kind != PlaceKind::Column) continue;
        if (auto move = ToFreecell(table, run.from, run.count)) return move;
    }
    return std::nullopt;
}

}  // namespace rules
