#include "game/cards/NumberedDeal.h"

#include "solver/DealGenerator.h"

namespace NumberedDeal {

std::vector<Card> Deck(std::uint32_t number) {
    std::vector<Card> deck;
    // The solver numbers suits as the game does: clubs, diamonds, spades, hearts.
    for (const solver::Card card : solver::DealGenerator::Classic(number))
        deck.emplace_back(static_cast<Card::Value>(card.Rank()), static_cast<Card::Suit>(card.Suit()));
    return deck;
}

// Appended rather than "#" + text: GCC 12's optimiser warns falsely (-Wrestrict) on the latter.
std::string Name(std::uint32_t number) {
    std::string name = "#";
    name += std::to_string(number);
    return name;
}

}  // namespace NumberedDeal
