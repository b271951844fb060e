#pragma once
// A picture shrunk by a whole factor for a texture no larger than the screen needs. Smooth
// averages each block of factor × factor pixels (weighting colour by alpha, so transparent
// pixels do not darken edges), as filtered drawing would blend them; otherwise the pixel
// nearest each block's centre is kept, the one unfiltered drawing would pick.
#include <cstdint>
#include <vector>

namespace engine {

struct ReducedPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;  // as Sprite::Pixels()

    // `factor` ≥ 1; the last block of a row or column may be partial.
    static ReducedPixels From(const std::vector<std::uint32_t>& rgba, int width, int height, int factor, bool smooth);
};

}  // namespace engine
