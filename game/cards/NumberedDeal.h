#pragma once
// The classic numbered deals that players and solvers share, as the game's deck.
#include <cstdint>
#include <string>
#include <vector>

#include "game/cards/Card.h"

namespace NumberedDeal {

// The one deal of the first 32,000 that cannot be won.
inline constexpr std::uint32_t UNWINNABLE = 11982;
// The generator's numbers run from 1 to this.
inline constexpr std::uint32_t HIGHEST = 2147483647;

// In dealing order: card i goes to column i mod 8. Numbers from 1.
std::vector<Card> Deck(std::uint32_t number);
// How the deal is named in the record of games and by the driver: "#617".
std::string Name(std::uint32_t number);

}  // namespace NumberedDeal
