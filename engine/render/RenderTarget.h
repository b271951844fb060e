#pragma once
// Where a frame is drawn: an SDL renderer and its size in pixels.
#include <cstdint>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

// Pixels of a target, rows counted from the top as SDL counts them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* Sdl() const = 0;
    virtual Vec2 PixelSize() const = 0;
    // SDL's pixel format of what is drawn on.
    virtual std::uint32_t PixelFormat() const = 0;
    // Shows the frame drawn since the last call.
    virtual void Present() = 0;
    // Shows the frame drawn since the last call, which differs from the one shown before only
    // inside `changed` (pixels, rows from the top). Where the platform allows, only that part
    // is sent to the screen.
    virtual void Present(const PixelRect& changed) {
        (void)changed;
        Present();
    }
    // Whether what was drawn stays in place until drawn over, so that a frame need only draw
    // what changed (a software renderer's surface; not a GPU's swapped buffers).
    virtual bool KeepsPixels() const { return false; }
};

}  // namespace engine
