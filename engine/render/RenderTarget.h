#pragma once
// Where a frame is drawn: an SDL renderer and its size in pixels.
#include <cstdint>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* Sdl() const = 0;
    virtual Vec2 PixelSize() const = 0;
    // SDL's pixel format of what is drawn on.
    virtual std::uint32_t PixelFormat() const = 0;
    // Shows the frame drawn since the last call.
    virtual void Present() = 0;
};

}  // namespace engine
