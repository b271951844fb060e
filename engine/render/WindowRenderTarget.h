#pragma once
// A resizable SDL window with a renderer: accelerated where the platform has it, else SDL's
// software renderer.
#include <string>

#include "engine/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

class WindowRenderTarget : public RenderTarget {
public:
    static constexpr int kMinimumSide = 320;  // points: the window never shrinks below this square
    // IsOpen() tells whether it worked (the failure is logged).
    WindowRenderTarget(const std::string& title, int width, int height);
    ~WindowRenderTarget() override;
    WindowRenderTarget(const WindowRenderTarget&) = delete;
    WindowRenderTarget& operator=(const WindowRenderTarget&) = delete;

    bool IsOpen() const { return _renderer != nullptr; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Sdl() const override { return _renderer; }
    // Drawable pixels, which exceed the window's size in points on high-density screens.
    Vec2 PixelSize() const override;
    std::uint32_t PixelFormat() const override;
    // Window points to drawable pixels.
    float PixelsPerPoint() const;
    void Present() override;
    // In software, only the changed part goes to the screen.
    void Present(const PixelRect& changed) override;
    bool KeepsPixels() const override;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine
