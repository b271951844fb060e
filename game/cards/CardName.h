#pragma once
// Card names as people and tools type them: the display name ("10 ♥", "A ♣") or an ASCII
// alias of rank and suit letter ("10H", "TH", "AS", "KD", "QC").
#include <optional>
#include <string_view>

#include "game/cards/Card.h"

namespace CardName {
std::optional<Card> Parse(std::string_view name);
}  // namespace CardName
