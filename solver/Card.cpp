/*
 * Converts cards to and from text with two tables in which a letter's index gives its number.
 */
#include "solver/Card.h"

#include <cctype>

namespace solver {

namespace {
constexpr std::string_view RANK_LETTERS = "A23456789TJQK";
constexpr std::string_view SUIT_LETTERS = "CDSH";
}  // namespace

std::string Card::Text() const {
    // "No card" has rank 0, which would index before the table.
    if (Rank() < 1 || Rank() > RANKS) return "??";
    return {RANK_LETTERS[Rank() - 1], SUIT_LETTERS[Suit()]};
}

std::optional<Card> Card::Parse(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const auto suitAt = SUIT_LETTERS.find(static_cast<char>(std::toupper(text.back())));
    if (suitAt == std::string_view::npos) return std::nullopt;
    // The last character is the suit and the rest the rank: "10h" splits into "10" and "h", the
    // same card as "TH".
    const std::string_view rankText = text.substr(0, text.size() - 1);
    int rank = 0;
    if (rankText == "10") {
        rank = 10;
    } else if (rankText.size() == 1) {
        const auto rankAt = RANK_LETTERS.find(static_cast<char>(std::toupper(rankText[0])));
        if (rankAt == std::string_view::npos) return std::nullopt;
        rank = static_cast<int>(rankAt) + 1;
    } else {
        return std::nullopt;
    }
    return Card(rank, static_cast<int>(suitAt));
}

}  // namespace solver
