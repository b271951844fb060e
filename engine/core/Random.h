#pragma once
// Two independent generators: the engine's global one (seedable from the command line for
// reproducible runs) and seedable instances for code that needs its own sequence.
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class SeededRandom {
public:
    SeededRandom();  // seeded from the platform's entropy
    explicit SeededRandom(std::uint32_t seed);
    // Uniform integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    float Value();

private:
    std::mt19937 _gen;
};

class Random {
public:
    static float value();                                  // [0, 1], both ends included
    static int Range(int minInclusive, int maxExclusive);  // half-open
    static float Range(float minInclusive, float maxInclusive);
    static void InitState(std::uint32_t seed);
    static SeededRandom& Global();

    // The seed InitState was last given (the run's --seed) and how many times one was given:
    // generators of their own re-seed from it, so that a seeded run repeats every choice.
    struct GivenSeed {
        std::uint32_t seed;
        unsigned times;
    };
    static std::optional<GivenSeed> LastGivenSeed();
};

}  // namespace engine
