#pragma once
// One textured (or plain) rectangle of a node's local space drawn through its world
// transform, so rotation, scale and tint all come from one path.
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Texture coordinates in [0, 1], from the top-left corner of the picture.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct ScreenQuad {
    SDL_Renderer* renderer;
    float screenHeight;  // world y points up, SDL's down
    Affine2D toWorld;

    // `local` is in the node's units (y up); its top edge shows the picture's top row. An
    // `opaque` texture drawn at full alpha replaces what lies under it instead of blending.
    void Draw(SDL_Texture* texture, UvRect uv, Rect local, Color color, bool opaque = false) const;
};

}  // namespace engine
