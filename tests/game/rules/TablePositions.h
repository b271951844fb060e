/*
 * Turns short card names into table values that tests can write inline, and prints moves readably
 * when a check fails. Each pile string is parsed card by card and placed at the index it has in
 * its list. Piles left out stay empty, and a list with too many piles throws through at().
 */
#pragma once
// Tables built by naming cards: one string per pile, bottom card first ("9S 8H 7C").
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cards/CardName.h"
#include "game/rules/Table.h"

namespace TablePositions {

inline rules::PileCards PileOf(const std::string& names) {
    rules::PileCards pile;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
        const std::optional<Card> card = CardName::Parse(name);
        EXPECT_TRUE(card) << name;
        // EXPECT_TRUE reports a bad name without stopping, so the card is skipped and the pile
        // ends up one short.
        if (card) pile.push_back(rules::TableCard::Of(*card));
    }
    return pile;
}

inline rules::Table Position(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {},
                             const std::vector<std::string>& foundations = {}) {
    rules::Table table;
    for (std::size_t i = 0; i < columns.size(); ++i) table.columns.at(i) = PileOf(columns[i]);
    for (std::size_t i = 0; i < freecells.size(); ++i) table.freecells.at(i) = PileOf(freecells[i]);
    for (std::size_t i = 0; i < foundations.size(); ++i) table.foundations.at(i) = PileOf(foundations[i]);
    return table;
}

inline rules::Move ColumnToColumn(int from, int to, int count = 1) {
    return {rules::Place::Column(from), rules::Place::Column(to), count};
}

}  // namespace TablePositions

namespace rules {
// These printers sit in the types' own namespace so that GoogleTest finds them by
// argument-dependent lookup. Printed numbers start at 1: index 0 shows as "col1".
inline void PrintTo(const Place& p, std::ostream* os) {
    static const char* const kinds[] = {"col", "cell", "home"};
    *os << kinds[static_cast<int>(p.kind)] << p.index + 1;
}
inline void PrintTo(const Move& m, std::ostream* os) {
    PrintTo(m.from, os);
    *os << "->";
    PrintTo(m.to, os);
    *os << " x" << m.count;
}
}  // namespace rules
