/*
 * Collects tagged nodes from the display tree and holds the generator behind Shuffle. Each draw
 * goes through Generator, which compares the engine's count of given seeds with the count last
 * taken and reseeds on a difference.
 */
#include "game/cards/MyExtensions.h"

#include "engine/core/Node.h"

engine::SeededRandom MyExtensions::_rndGen;
unsigned MyExtensions::_runSeedsTaken = 0;

std::vector<engine::Node*> MyExtensions::GetChildrenWithTag(const engine::Node* parent, std::string_view tag) {
    std::vector<engine::Node*> found;
    if (!parent) return found;
    for (const auto& child : parent->Children()) {
        if (child->Tag() == tag) found.push_back(child.get());
        if (child->ChildCount() > 0) {
            const auto below = GetChildrenWithTag(child.get(), tag);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

void MyExtensions::SeedRandomGenerator(std::uint32_t seed) {
    _rndGen = engine::SeededRandom(seed);
    // Marks the run's seed as already taken; otherwise the next Generator call would replace this
    // explicit seed with one derived from the run's.
    if (const auto given = engine::Random::LastGivenSeed()) _runSeedsTaken = given->times;
}

engine::SeededRandom& MyExtensions::Generator() {
    if (const auto given = engine::Random::LastGivenSeed(); given && given->times != _runSeedsTaken) {
        // A stream of its own: the same seed in the engine's generator gives other draws.
        constexpr std::uint32_t kShuffleStream = 0x9E3779B9u;
        _rndGen = engine::SeededRandom(given->seed ^ kShuffleStream);
        _runSeedsTaken = given->times;
    }
    return _rndGen;
}
