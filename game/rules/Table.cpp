/*
 * Holds the cards of a game as plain piles and moves them between piles. Pile turns a place into
 * its vector, and Apply works through it, so one piece of code handles all three kinds of pile.
 * Apply followed by Apply of the Inverse restores the table, because a run is cut from the top and
 * appended in the same order.
 */
#include "game/rules/Table.h"

#include <utility>

namespace rules {

Table Table::Dealt(const std::vector<Card>& deck) {
    Table table;
    // With 52 cards the first four columns get 7 and the others 6; card 9 lands in column 1.
    for (std::size_t i = 0; i < deck.size(); ++i) table.columns[i % COLUMNS].push_back(TableCard::Of(deck[i]));
    return table;
}

// An index outside its group of piles throws std::out_of_range from at().
const PileCards& Table::Pile(Place place) const {
    switch (place.kind) {
        case PlaceKind::Freecell: return freecells.at(place.index);
        case PlaceKind::Foundation: return foundations.at(place.index);
        case PlaceKind::Column: break;
    }
    return columns.at(place.index);
}

// The cast is sound because this overload runs only on a table that is not const.
PileCards& Table::Pile(Place place) { return const_cast<PileCards&>(std::as_const(*this).Pile(place)); }

std::optional<Location> Table::Find(TableCard card) const {
    auto search = [&](const auto& piles, PlaceKind kind) -> std::optional<Location> {
        for (int p = 0; p < static_cast<int>(piles.size()); ++p)
            for (int i = 0; i < static_cast<int>(piles[p].size()); ++i)
                if (piles[p][i] == card) return Location{{kind, p}, i};
        return std::nullopt;
    };
    if (auto at = search(columns, PlaceKind::Column)) return at;
    if (auto at = search(freecells, PlaceKind::Freecell)) return at;
    return search(foundations, PlaceKind::Foundation);
}

int Table::EmptyColumns() const {
    int n = 0;
    for (const PileCards& c : columns) n += c.empty() ? 1 : 0;
    return n;
}

int Table::EmptyFreecells() const {
    int n = 0;
    for (const PileCards& c : freecells) n += c.empty() ? 1 : 0;
    return n;
}

int Table::CardsHome() const {
    int n = 0;
    for (const PileCards& f : foundations) n += static_cast<int>(f.size());
    return n;
}

bool Apply(Table& table, const Move& move) {
    // Equal places must be refused before the insert below: a vector may not insert a range of its
    // own elements.
    if (move.from == move.to || move.count < 1) return false;
    PileCards& from = table.Pile(move.from);
    PileCards& to = table.Pile(move.to);
    if (move.count > static_cast<int>(from.size())) return false;
    const auto first = from.end() - move.count;
    to.insert(to.end(), first, from.end());
    from.erase(first, from.end());
    return true;
}

Move Inverse(const Move& move) { return {move.to, move.from, move.count}; }

}  // namespace rules
