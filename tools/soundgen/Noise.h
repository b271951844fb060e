#pragma once
// White noise in -1..1. minstd_rand's sequence is fixed by the standard (library distributions
// are not), so the sounds are the same from every build.
#include <random>

namespace soundgen {

class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : _engine(seed) {}
    float Next() {
        return static_cast<float>(_engine() - std::minstd_rand::min()) /
                   static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min()) * 2.0f - 1.0f;
    }

private:
    std::minstd_rand _engine;
};

}  // namespace soundgen
