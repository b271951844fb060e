#pragma once
// Table backgrounds, 576 x 1024 px: stretched over the 1152 x 2048 portrait screen, where
// their soft detail does not need full resolution.
#include <cstdint>

#include "tools/gfx/Canvas.h"

namespace uigen {

inline constexpr int BACKGROUND_WIDTH = 576;
inline constexpr int BACKGROUND_HEIGHT = 1024;

// Cloth: blotchy shading and fibre grain over `base`, darker towards the edges.
gfx::Canvas Felt(gfx::Color base, std::uint32_t seed);
// Vertical planks with wavy grain and dark seams.
gfx::Canvas Wood(std::uint32_t seed);
// Dark blue-grey stone split in thin layers, with a fine grain.
gfx::Canvas Slate(std::uint32_t seed);
// Deep blue to violet, a faint band of the Milky Way and stars of every brightness.
gfx::Canvas NightSky(std::uint32_t seed);
// Polished dark green stone with pale winding veins.
gfx::Canvas Marble(std::uint32_t seed);
// Pebbled tan leather with a stitched seam near the edge.
gfx::Canvas Leather(std::uint32_t seed);

}  // namespace uigen
