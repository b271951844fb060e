#pragma once
// How many pixels two drawn pictures of the same size differ in: the ways of drawing a frame
// (everything, or only what changed) must agree to the pixel.
#include "engine/render/SurfaceRenderTarget.h"

namespace engine::test {

inline int DifferingPixels(const SurfaceRenderTarget& a, const SurfaceRenderTarget& b) {
    const Vec2 size = a.PixelSize();
    int differing = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y)
        for (int x = 0; x < static_cast<int>(size.x); ++x)
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) ++differing;
    return differing;
}

}  // namespace engine::test
