/*
 * Builds a sorted deck and shuffles it with a seeded generator, so the same number gives the same
 * deal again.
 */
#include "solver/DealGenerator.h"

#include <random>
#include <utility>

namespace solver {

Deal DealGenerator::Classic(std::uint32_t number) {
    // The classic generator orders the suits clubs, diamonds, hearts, spades.
    constexpr int SUIT_FOR_CLASSIC[] = {0, 1, 3, 2};
    Deal deck;
    // Index 6 gives rank 2 and, through the table, suit 3: the two of hearts.
    for (int i = 0; i < 52; ++i) deck[i] = Card(i / 4 + 1, SUIT_FOR_CLASSIC[i % 4]);
    std::uint32_t seed = number;
    Deal deal;
    for (int left = 52, i = 0; left > 0; --left, ++i) {
        seed = (seed * 214013u + 2531011u) & 0x7fffffffu;
        const int pick = static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(left));
        deal[i] = deck[pick];
        // The last card left fills the gap, so no card is drawn twice.
        deck[pick] = deck[left - 1];
    }
    return deal;
}

Deal DealGenerator::Random(std::uint64_t seed) {
    Deal deck;
    for (int i = 0; i < 52; ++i) deck[i] = Card(i % 13 + 1, i / 13);
    std::mt19937_64 generator(seed);
    for (std::uint64_t n = deck.size(); n > 1; --n) {
        std::swap(deck[generator() % n], deck[n - 1]);
    }
    return deck;
}

}  // namespace solver
