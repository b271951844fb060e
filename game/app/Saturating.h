#pragma once
// The player's counters (gold, wins, score, moves) stop at the ends of their type instead of
// wrapping: a saved value may lie anywhere in its range, and the next win must not turn a
// fortune negative.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
