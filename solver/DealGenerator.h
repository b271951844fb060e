#pragma once

#include <cstdint>

#include "solver/Deal.h"

namespace solver {

class DealGenerator {
public:
    // The classic numbered deal (1 .. 2^31 − 1), as players and solvers share them: the
    // Microsoft C library's linear congruential generator draws from a deck ordered rank by
    // rank (clubs, diamonds, hearts, spades within a rank).
    static Deal Classic(std::uint32_t number);
    // A shuffled deck from a seed: Fisher–Yates from the end with k = mt19937_64(seed)() mod n,
    // from the deck ordered suit by suit (clubs, diamonds, spades, hearts) and A..K in a suit.
    static Deal Random(std::uint64_t seed);
};

}  // namespace solver
