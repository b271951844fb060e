#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/Position.h"

namespace solver {

// The common text board format of FreeCell tools: one line per column from the bottom card to
// the top card ("KD 2S 10H ..."; a leading ':' is allowed, and a line of only ':' is an empty
// column), and optionally a line
// "Freecells: 8D - - -" and a line "Foundations: C-0 D-A S-2 H-0". Blank lines and lines
// starting with '#' are ignored. Boards no game can reach are refused: not 52 distinct cards,
// or a column taller than a game builds.
class BoardText {
public:
    static std::optional<Position> Read(std::string_view text, std::string* error);
    static std::string Write(const Position& position);
};

}  // namespace solver
