#include "engine/render/WindowRenderTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

WindowRenderTarget::WindowRenderTarget(const std::string& title, int width, int height) {
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return;
    }
    // Pictures are drawn scaled to the window; smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) {
        Log::Info(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) Log::Error(std::string("Window: cannot create a renderer: ") + SDL_GetError());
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

std::uint32_t WindowRenderTarget::PixelFormat() const { return _window ? SDL_GetWindowPixelFormat(_window) : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN}; }

}  // namespace engine
