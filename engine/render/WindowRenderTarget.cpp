#include "engine/render/WindowRenderTarget.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GpuAccess.h"

namespace engine {
namespace {

// The name of the OpenGL implementation behind a GL renderer, if it is one.
std::string_view GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER; the renderer's context is current
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view{};
}

// OpenGL rasterised by the CPU (Mesa's llvmpipe under Xvfb or in a virtual machine): each
// frame costs it several times what SDL's software renderer needs to draw and show it.
bool IsCpuGl(SDL_Renderer* renderer) {
    const std::string_view name = GlRendererName(renderer);
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (name.find(cpu) != std::string_view::npos) return true;
    return false;
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    // Shown through shared memory: SDL would otherwise show the drawn frame through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Log::Error(std::string("Window: cannot create a renderer: ") + SDL_GetError());
    return renderer;
}

}  // namespace

WindowRenderTarget::WindowRenderTarget(const std::string& title, int width, int height) {
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return;
    }
    // Any shape fits, but below this the cards' corners cannot be read.
    SDL_SetWindowMinimumSize(_window, kMinimumSide, kMinimumSide);
    // Pictures are drawn scaled to the window; smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept whatever it costs.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosen && DisplayGpuAccess(_window) == GpuAccess::Absent) {
        Log::Info("Window: the display offers no GPU; drawing in software");
        _renderer = SoftwareRenderer(_window);
        return;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (_renderer && !chosen && IsCpuGl(_renderer)) {
        Log::Info(std::string("Window: OpenGL is drawn by the CPU (") + std::string(GlRendererName(_renderer)) +
                  "); drawing in software");
        SDL_DestroyRenderer(_renderer);
        _renderer = SoftwareRenderer(_window);
    }
    if (!_renderer) {
        Log::Info(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        _renderer = SoftwareRenderer(_window);
    }
}

WindowRenderTarget::~WindowRenderTarget() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

Vec2 WindowRenderTarget::PixelSize() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float WindowRenderTarget::PixelsPerPoint() const {
    int points = 0, unused = 0;
    if (_window) SDL_GetWindowSize(_window, &points, &unused);
    return points > 0 ? PixelSize().x / static_cast<float>(points) : 1.0f;
}

void WindowRenderTarget::Present() {
    if (_renderer) SDL_RenderPresent(_renderer);
}

bool WindowRenderTarget::KeepsPixels() const {
    // A software renderer draws straight into the window's surface, which keeps its pixels
    // from frame to frame; it is made anew when the window's size changes, and every frame
    // is then drawn whole.
    SDL_RendererInfo info;
    return _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void WindowRenderTarget::Present(const PixelRect& changed) {
    if (!KeepsPixels()) {
        Present();
        return;
    }
    // What SDL's present does for a software renderer, for the changed rectangle only.
    SDL_RenderFlush(_renderer);
    const SDL_Rect rect{changed.x, changed.y, changed.width, changed.height};
    if (rect.w > 0 && rect.h > 0 && SDL_UpdateWindowSurfaceRects(_window, &rect, 1) != 0) Present();
}

std::uint32_t WindowRenderTarget::PixelFormat() const { return _window ? SDL_GetWindowPixelFormat(_window) : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN}; }

}  // namespace engine
