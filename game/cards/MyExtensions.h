#pragma once
// Small operations on lists and on the display tree.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
class Node;
}

class MyExtensions {
public:
    // Fisher–Yates from the end towards the start; the draw includes the position being
    // filled, so an element may stay put. Fewer than two elements draw nothing.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Generator().Next(n);
            --n;
            swap(list[k], list[n]);
        }
    }

    // Appends item unless an equal element is already there.
    template <class T>
    static void AddUnique(std::vector<T>& self, const std::type_identity_t<T>& item) {
        if (std::find(self.begin(), self.end(), item) == self.end()) self.push_back(item);
    }

    // Every descendant whose tag equals `tag`, depth-first pre-order, inactive ones included.
    static std::vector<engine::Node*> GetChildrenWithTag(const engine::Node* parent, std::string_view tag);

    // Reproducible shuffles for tests. A run given a seed (--seed) reseeds the shuffle from it
    // too; otherwise the sequence is seeded by the platform.
    static void SeedRandomGenerator(std::uint32_t seed);

private:
    // _rndGen, first re-seeded from the run's seed when one was given since it was last seeded.
    static engine::SeededRandom& Generator();
    // Used only by Shuffle; independent of the engine's global generator.
    static engine::SeededRandom _rndGen;
    static unsigned _runSeedsTaken;  // Random::GivenSeed::times when _rndGen was last seeded
};
