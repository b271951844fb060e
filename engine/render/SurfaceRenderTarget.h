#pragma once
// Drawing into memory with SDL's software renderer: needs no display, and the frame can be
// read back or written as a PNG (screenshots, rendering tests).
#include <string>

#include "engine/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

class SurfaceRenderTarget : public RenderTarget {
public:
    SurfaceRenderTarget(int width, int height);
    ~SurfaceRenderTarget() override;
    SurfaceRenderTarget(const SurfaceRenderTarget&) = delete;
    SurfaceRenderTarget& operator=(const SurfaceRenderTarget&) = delete;

    bool IsOpen() const { return _renderer != nullptr; }
    SDL_Renderer* Sdl() const override { return _renderer; }
    Vec2 PixelSize() const override;
    std::uint32_t PixelFormat() const override;
    void Present() override;
    using RenderTarget::Present;
    bool KeepsPixels() const override { return true; }

    // The pixel at screen coordinates (origin bottom left, y up); clear outside.
    Color PixelAt(int x, int y) const;
    // False (logged) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine
