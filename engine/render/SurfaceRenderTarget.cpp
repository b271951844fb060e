/*
 * Draws into an RGBA surface in memory through a software renderer bound to it, and hands the
 * result back as single pixels or as a PNG file. Drawing may still be queued in the renderer, so
 * each path that reads the surface flushes it first and a caller need not present beforehand. A
 * PNG is encoded whole into a byte vector through a custom SDL stream, and only then written to
 * disk, so an encoding failure leaves an existing file untouched.
 */
#include "engine/render/SurfaceRenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>  // IMG_SavePNG_RW

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to `bytes`.
struct MemoryPng {
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Bytes(rw).size()); }
    // Bytes are only appended, so the position is always the end: a tell, which SDL makes as a
    // seek by 0 from the current place, gets the size. Real moves are refused with -1.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        // The encoder only ever asks where it is.
        return offset == 0 && whence != RW_SEEK_SET ? Size(rw) : -1;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        const auto* from = static_cast<const std::uint8_t*>(data);
        Bytes(rw).insert(Bytes(rw).end(), from, from + size * count);
        // SDL expects the number of objects written, not bytes.
        return count;
    }
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
    static std::vector<std::uint8_t>& Bytes(SDL_RWops* rw) {
        return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    }
};

bool EncodePng(SDL_Surface* surface, std::vector<std::uint8_t>& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = MemoryPng::Size;
    rw->seek = MemoryPng::Seek;
    rw->read = MemoryPng::Read;
    rw->write = MemoryPng::Write;
    rw->close = MemoryPng::Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    // With freedst set the library closes the stream, which frees the SDL_RWops alone; the vector
    // stays the caller's.
    return IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0;
}

}  // namespace

SurfaceRenderTarget::SurfaceRenderTarget(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    // Covers both failures, since without a surface no renderer is attempted.
    if (!_renderer)
        Log::Error("Renderer: cannot draw into a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture: " + SDL_GetError());
}

SurfaceRenderTarget::~SurfaceRenderTarget() {
    // The renderer draws into the surface, so it must go first.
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
    // Surface rows run from the top down while y runs up: in a surface 100 high, y = 0 reads row
    // 99. Rows are stepped by pitch, in bytes, as they may be padded beyond width * 4.
    const int row = _surface->h - 1 - y;
    const auto* bytes = static_cast<const Uint8*>(_surface->pixels) + row * _surface->pitch + x * 4;
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

bool SurfaceRenderTarget::SavePng(const std::string& path) const {
    if (!_surface) return false;
    if (_renderer) SDL_RenderFlush(_renderer);
    std::vector<std::uint8_t> png;
    if (!EncodePng(_surface, png)) {
        Log::Error("Renderer: cannot make the picture '" + path + "': " + IMG_GetError());
        return false;
    }
    // Written in place (it may name a device), every write and the close checked: the image
    // library does not look at the close of a file it writes, so a full disk passed unseen.
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Saved before fclose can overwrite it; a close error replaces it only if the write had
    // succeeded, so the first failure is the one logged.
    int error = errno;
    if (file && std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) Log::Error("Renderer: cannot write '" + path + "': " + std::strerror(error));
    return written;
}

std::uint32_t SurfaceRenderTarget::PixelFormat() const { return _surface ? _surface->format->format : std::uint32_t{SDL_PIXELFORMAT_RGBA32}; }

}  // namespace engine
