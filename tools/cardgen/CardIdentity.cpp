/*
 * Converts between a card's rank and suit and its place among the pictures, using one table in
 * both directions: read by rank to get the place, searched by place to get the rank. Names and
 * symbols come from tables in the same rank and suit order. Ranks count from one, hence the "rank
 * - 1" in the lookups, and at() throws for a rank outside 1 to 13.
 */
#include "tools/cardgen/CardIdentity.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace cardgen {
namespace {

// Position of each rank (Ace first) within its suit's pictures.
constexpr std::array<int, 13> PICTURE_BASE{9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 11};
constexpr std::array<std::string_view, 13> RANK_NAMES{"A", "2", "3", "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> SUIT_SYMBOLS{"\u2663", "\u2666", "\u2660", "\u2665"};

}  // namespace

CardIdentity CardIdentity::FromPictureIndex(int index) {
    if (index < 0 || index >= CARDS_IN_DECK)
        throw std::out_of_range("no card has picture index " + std::to_string(index));
    // The table holds each of 0 to 12 once, so the search succeeds. Index 22 has remainder 9,
    // found at place 0, and 22 / 13 = 1: the Ace of diamonds.
    const auto base = std::find(PICTURE_BASE.begin(), PICTURE_BASE.end(), index % CARDS_PER_SUIT);
    return {static_cast<int>(base - PICTURE_BASE.begin()) + 1, index / CARDS_PER_SUIT};
}

int CardIdentity::PictureIndex() const { return PICTURE_BASE.at(rank - 1) + suit * CARDS_PER_SUIT; }

bool CardIdentity::IsRed() const { return suit == 1 || suit == 3; }

bool CardIdentity::IsCourt() const { return rank > 10; }

std::string_view CardIdentity::RankName() const { return RANK_NAMES.at(rank - 1); }

std::string_view CardIdentity::SuitSymbol() const { return SUIT_SYMBOLS.at(suit); }

}  // namespace cardgen
