/*
 * Splits a typed card name into rank and suit, looks the suit up in a table of letters and
 * symbols, and leaves the rank to Card.
 */
#include "game/cards/CardName.h"

#include <string>
#include <utility>

namespace CardName {

std::optional<Card> Parse(std::string_view name) {
    static const std::pair<std::string_view, Card::Suit> suits[] = {
        {"C", Card::Suit::Club},  {"D", Card::Suit::Diamond}, {"S", Card::Suit::Spade}, {"H", Card::Suit::Heart},
        {"♣", Card::Suit::Club}, {"♦", Card::Suit::Diamond}, {"♠", Card::Suit::Spade}, {"♥", Card::Suit::Heart}};
    std::string_view rank, suit;
    // With a blank the split is at the first one, and the suit may still be a letter: "10 H" works
    // like "10 ♥".
    if (auto space = name.find(' '); space != std::string_view::npos) {
        rank = name.substr(0, space);
        suit = name.substr(space + 1);
    } else {
        for (const auto& [symbol, s] : suits)
            if (name.size() > symbol.size() && name.ends_with(symbol)) {
                // Cut by the symbol's length in bytes, as "♥" takes three in UTF-8 and "H" one.
                rank = name.substr(0, name.size() - symbol.size());
                suit = symbol;
                break;
            }
    }
    std::string rankName(rank == "T" ? "10" : rank);
    for (const auto& [symbol, s] : suits)
        if (suit == symbol) {
            Card card(rankName, s);
            // Card accepts any rank text and marks an unknown one with value 0, so "1H" is turned
            // away here.
            if (static_cast<int>(card.value) == 0) return std::nullopt;
            return card;
        }
    return std::nullopt;
}

}  // namespace CardName
