#pragma once

#include <array>

#include "solver/Card.h"

namespace solver {

// The 52 cards in dealing order: card i goes to column i mod 8, row i div 8.
using Deal = std::array<Card, 52>;

}  // namespace solver
