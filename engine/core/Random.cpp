#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr std::uint32_t kFloatSteps = 1u << 24;  // the precision of a float in [0, 1]

// Unbiased draw in [0, n) by rejection. Written out rather than taken from <random>'s
// distributions, whose results differ between standard libraries: a seed must give the
// same sequence on desktop and on Android.
std::uint32_t Below(std::mt19937& gen, std::uint32_t n) {
    const std::uint32_t limit = static_cast<std::uint32_t>((0x100000000ull / n) * n - 1);
    std::uint32_t x;
    do x = gen();
    while (x > limit);
    return x % n;
}

std::optional<Random::GivenSeed>& Given() {
    static std::optional<Random::GivenSeed> given;
    return given;
}

}  // namespace

SeededRandom::SeededRandom() : _gen(std::random_device{}()) {}
SeededRandom::SeededRandom(std::uint32_t seed) : _gen(seed) {}

int SeededRandom::Next(int maxExclusive) { return Range(0, maxExclusive); }

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(_gen, span)));
}

float SeededRandom::Value() { return static_cast<float>(Below(_gen, kFloatSteps + 1)) / kFloatSteps; }

float Random::value() { return Global().Value(); }
int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Global().Value();
}
void Random::InitState(std::uint32_t seed) {
    Global() = SeededRandom(seed);
    Given() = GivenSeed{seed, Given() ? Given()->times + 1 : 1};
}

std::optional<Random::GivenSeed> Random::LastGivenSeed() { return Given(); }

SeededRandom& Random::Global() {
    static SeededRandom global;
    return global;
}

}  // namespace engine
