#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/Deal.h"

namespace solver {

// The game's deal text: {"cardsList":[{"card":"K","suit":3}, ...]}, 52 cards in dealing order.
class DealText {
public:
    // nullopt, with the reason in `error`, unless the text holds 52 distinct valid cards.
    static std::optional<Deal> Read(std::string_view text, std::string* error);
    // Compact text with only the members "cardsList", "card" and "suit".
    static std::string Write(const Deal& deal);
};

}  // namespace solver
