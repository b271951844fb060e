/*
 * Shrinks a packed 32-bit picture by walking the output pixels and mapping each to a block of the
 * source. A block is either averaged with alpha weights or represented by one pixel near its
 * centre.
 */
#include "engine/render/ReducedPixels.h"

#include <algorithm>

namespace engine {
namespace {

std::uint32_t Channel(std::uint32_t pixel, int index) { return (pixel >> (8 * index)) & 0xFFu; }

// The end bounds are exclusive, and the block must hold at least one pixel because its area is a
// divisor.
std::uint32_t BlockAverage(const std::vector<std::uint32_t>& rgba, int width, int x0, int y0, int x1, int y1) {
    std::uint64_t alpha = 0, weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = rgba[static_cast<std::size_t>(y) * width + x];
            const std::uint32_t a = Channel(p, 3);
            alpha += a;
            for (int c = 0; c < 3; ++c) {
                // Opaque 200 beside transparent 0 gives 200 * 255 / 255 = 200, where a plain mean
                // gives 100.
                weighted[c] += Channel(p, c) * a;
                plain[c] += Channel(p, c);
            }
        }
    const auto count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
    // Adding half the divisor rounds to nearest: alphas 255 and 0 give (255 + 1) / 2 = 128.
    std::uint32_t out = static_cast<std::uint32_t>((alpha + count / 2) / count) << 24;
    for (int c = 0; c < 3; ++c) {
        // A wholly transparent block keeps its colour, so a later blend toward it stays true.
        const std::uint64_t v = alpha > 0 ? (weighted[c] + alpha / 2) / alpha : (plain[c] + count / 2) / count;
        out |= static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 255)) << (8 * c);
    }
    return out;
}

}  // namespace

// The source must hold width * height pixels, row after row.
ReducedPixels ReducedPixels::From(const std::vector<std::uint32_t>& rgba, int width, int height, int factor,
                                  bool smooth) {
    ReducedPixels out;
    factor = std::max(1, factor);
    // Rounds up, so width 10 by factor 4 gives 3 columns, the last covering 2 pixels.
    out.width = (width + factor - 1) / factor;
    out.height = (height + factor - 1) / factor;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * factor, y0 = y * factor;
            const int x1 = std::min(width, x0 + factor), y1 = std::min(height, y0 + factor);
            out.rgba[static_cast<std::size_t>(y) * out.width + x] =
                smooth ? BlockAverage(rgba, width, x0, y0, x1, y1)
                       : rgba[static_cast<std::size_t>(std::min(y1 - 1, y0 + factor / 2)) * width +
                              std::min(x1 - 1, x0 + factor / 2)];
        }
    return out;
}

}  // namespace engine
