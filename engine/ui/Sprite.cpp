#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// RGBA32 is the byte order R, G, B, A on every host, which is what Pixels() promises.
std::vector<std::uint32_t> DecodeRgba(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Sprite: cannot load '" + path + "': " + IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Sprite: cannot convert '" + path + "': " + SDL_GetError());
        return {};
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint32_t> rgba)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)),
      _id(NextSpriteId()) {}

SpritePtr Sprite::Load(const std::string& path, Border border) {
    using Key = std::tuple<std::string, float, float, float, float>;
    // Weak, so a picture is freed once nothing shows it and decoded again when needed.
    static std::map<Key, std::weak_ptr<const Sprite>> cache;
    Key key{path, border.left, border.bottom, border.right, border.top};
    if (auto it = cache.find(key); it != cache.end())
        if (SpritePtr alive = it->second.lock()) return alive;
    int width = 0, height = 0;
    auto pixels = DecodeRgba(path, width, height);
    if (pixels.empty()) return nullptr;
    auto sprite = FromPixels(path, width, height, std::move(pixels), border);
    cache[std::move(key)] = sprite;
    return sprite;
}

SpritePtr Sprite::FromPixels(std::string name, int width, int height,
                             std::vector<std::uint32_t> rgba, Border border) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height) {
        Log::Error("Sprite: '" + name + "' has " + std::to_string(rgba.size()) + " pixels for " +
                   std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::move(name), width, height, std::move(rgba));
    sprite->border = border;
    return sprite;
}

SpritePtr Sprite::White() {
    static const SpritePtr white = FromPixels("White", 1, 1, {0xFFFFFFFFu});
    return white;
}

}  // namespace engine
