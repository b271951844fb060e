/*
 * Pairs a 32-bit surface in memory with a software renderer that draws into it. Either pointer can
 * be null after a failed construction, so the methods test them before use. Reading a pixel and
 * saving flush the queued drawing themselves, so neither depends on an earlier Present.
 */
#include "engine/render/SurfaceRenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>  // IMG_SavePNG

#include "engine/core/Log.h"

namespace engine {

SurfaceRenderTarget::SurfaceRenderTarget(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    // Without a surface the renderer stays null as well, so this one test reports either failure.
    if (!_renderer)
        Log::Error("Renderer: cannot draw into a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture: " + SDL_GetError());
}

SurfaceRenderTarget::~SurfaceRenderTarget() {
    // The renderer draws into the surface's memory, so it has to go first.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

Vec2 SurfaceRenderTarget::PixelSize() const {
    return _surface ? Vec2{static_cast<float>(_surface->w), static_cast<float>(_surface->h)} : Vec2{};
}

// The software renderer queues its drawing; flushing makes the surface hold the frame.
void SurfaceRenderTarget::Present() {
    if (_renderer) SDL_RenderFlush(_renderer);
}

Color SurfaceRenderTarget::PixelAt(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::Clear();
    if (_renderer) SDL_RenderFlush(_renderer);
    // Rows are stored from the top while y points up: in a picture 100 high, y = 0 reads row 99.
    // Rows lie pitch bytes apart, which may be more than width times 4.
    const int row = _surface->h - 1 - y;
    const auto* bytes = static_cast<const Uint8*>(_surface->pixels) + row * _surface->pitch + x * 4;
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

bool SurfaceRenderTarget::SavePng(const std::string& path) const {
    if (!_surface) return false;
    if (_renderer) SDL_RenderFlush(_renderer);
    if (IMG_SavePNG(_surface, path.c_str()) == 0) return true;
    Log::Error("Renderer: cannot write '" + path + "': " + IMG_GetError());
    return false;
}

std::uint32_t SurfaceRenderTarget::PixelFormat() const { return _surface ? _surface->format->format : std::uint32_t{SDL_PIXELFORMAT_RGBA32}; }

}  // namespace engine
