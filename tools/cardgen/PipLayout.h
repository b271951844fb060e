#pragma once
// Where the suit symbols of a number card go, as on a traditional deck.
#include <vector>

namespace cardgen {

struct PipPlace {
    int column;  // -1 left, 0 centre, 1 right
    float row;   // 0 top row ... 1 bottom row; pips below 0.5 are drawn upside down
};

// The places for ranks 2 to 10; empty for the others.
std::vector<PipPlace> PipLayout(int rank);

}  // namespace cardgen
