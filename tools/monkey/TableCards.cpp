/*
 * Turns cards into the names the driver's state uses and back. Parse compares against RankText's
 * own spellings, so both directions follow one table.
 */
#include "tools/monkey/TableCards.h"

#include <array>

namespace {

const std::array<std::string, 4> kSuits = {"♣", "♦", "♠", "♥"};

}  // namespace

namespace TableCards {

std::string RankText(int rank) {
    switch (rank) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(rank);
    }
}

std::string Name(TableCard card) { return RankText(card.rank) + " " + kSuits.at(static_cast<std::size_t>(card.suit)); }

// "10 ♥" splits at the first blank into "10" and "♥". Rank 0 and suit -1 mean no match, so "1 ♥"
// gives nothing: rank 1 is spelled "A".
std::optional<TableCard> Parse(const std::string& name) {
    const auto blank = name.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string rank = name.substr(0, blank), suit = name.substr(blank + 1);
    TableCard card;
    for (int r = 1; r <= 13; ++r)
        if (RankText(r) == rank) card.rank = r;
    card.suit = -1;
    for (int s = 0; s < 4; ++s)
        if (kSuits[static_cast<std::size_t>(s)] == suit) card.suit = s;
    if (card.rank == 0 || card.suit < 0) return std::nullopt;
    return card;
}

}  // namespace TableCards
