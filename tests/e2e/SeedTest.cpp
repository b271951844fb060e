// --seed N repeats every random choice of a run, the shuffles of a dealt deck included.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "game/cards/MyExtensions.h"

namespace {

// A shuffle made in a run started as with --seed.
std::vector<int> ShuffleOfARun(std::uint32_t seed) {
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / ("freecell-seed-" + std::to_string(::getpid()))).string();
    options.seed = seed;
    engine::Application app(options);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    MyExtensions::Shuffle(deck);
    std::filesystem::remove_all(options.dataDir);
    return deck;
}

TEST(Seed, ARunGivenASeedRepeatsItsShuffles) {
    std::vector<int> before{1, 2, 3};
    MyExtensions::Shuffle(before);  // what the shuffle drew before does not matter
    const std::vector<int> first = ShuffleOfARun(5);
    EXPECT_EQ(ShuffleOfARun(5), first);
    EXPECT_NE(ShuffleOfARun(6), first);
}

}  // namespace
