#pragma once
// An ordered list of cards in dealing order, and the deal text format that stores it:
// {"cardsList":[{"card":"K","suit":3}, …]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cards/Card.h"

class Deck {
public:
    static constexpr std::size_t CARDS_IN_DECK = 52;

    std::vector<Card> cardsList;
    std::string filename;  // the text resource the deck came from, for messages only

    // Takes the list over; callers move it in (and out again) rather than copy it.
    explicit Deck(std::vector<Card> cardsList);

    // Reads deal text: each element's "card" (string) and "suit" (number), other members
    // ignored. Text that is not JSON or lacks those members is refused with one error line.
    static std::optional<Deck> Parse(std::string_view text, std::string filename);
    // Only "cardsList" with "card" and "suit" per card, in that order.
    std::string Serialize(bool indented) const;

    // Recomputes every card's derived fields from its name and suit, in place (references to
    // the cards stay valid). With checkErrors, an unknown rank name or suit number is logged.
    void DeserializeData(bool checkErrors);
    // 52 distinct cards, each with a known rank and suit: a deal the table can play out.
    bool IsCompleteDeck() const;
    // Why the deck is not one: the first card whose "card" or "suit" is wrong or repeated
    // ("card no 7: \"suit\" 4 is not a suit"), or the count; nothing for a complete deck.
    std::optional<std::string> CompleteDeckFault() const;

    // Eight cards a line, for the log.
    std::string ToString() const;
};
