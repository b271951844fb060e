#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {

// RGBA32 is the byte order R, G, B, A on every host, which is what Pixels() promises.
std::vector<std::uint32_t> DecodeRgba(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Sprite: cannot load '" + path + "': " + IMG_GetError());
        return {};
    }
    // Most of our pictures decode as RGBA32 already: no second copy of them is made.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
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

// The size from a PNG's header, without decoding it; none for anything else. Read through
// SDL as the decoder reads, so a path it can open (an Android asset too) works here.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return std::nullopt;
    unsigned char head[24] = {};
    const std::size_t read = SDL_RWread(in, head, 1, sizeof head);
    SDL_RWclose(in);
    if (read != sizeof head) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto bigEndian = [&](int at) {
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    const int width = bigEndian(16), height = bigEndian(20);
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
}

}  // namespace

std::uint64_t Sprite::NextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint32_t> rgba)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)),
      _id(NextId()) {}

SpritePtr Sprite::Load(const std::string& path, Border border) {
    using Key = std::tuple<std::string, float, float, float, float>;
    // Weak, so a picture is freed once nothing shows it and decoded again when needed.
    static std::map<Key, std::weak_ptr<const Sprite>> cache;
    Key key{path, border.left, border.bottom, border.right, border.top};
    if (auto it = cache.find(key); it != cache.end())
        if (SpritePtr alive = it->second.lock()) return alive;
    // Decoding waits for the first read, so a screen that builds many pictures holds none
    // of their pixels before they are drawn; only a file of another kind is decoded here.
    std::shared_ptr<Sprite> sprite;
    if (const auto size = PngSize(path)) {
        sprite = std::make_shared<Sprite>(path, size->first, size->second, std::vector<std::uint32_t>{});
    } else {
        int width = 0, height = 0;
        auto pixels = DecodeRgba(path, width, height);
        if (pixels.empty()) return nullptr;
        sprite = std::make_shared<Sprite>(path, width, height, std::move(pixels));
    }
    sprite->border = border;
    sprite->_fromFile = true;
    cache[std::move(key)] = sprite;
    return sprite;
}

const std::vector<std::uint32_t>& Sprite::Pixels() const {
    if (_atlas) return _atlas->Pictures()[_atlasIndex]->Pixels();
    if (!_pixels.empty() || !_fromFile) return _pixels;
    int width = 0, height = 0;
    _pixels = DecodeRgba(_name, width, height);
    if (width != _width || height != _height) {
        if (!_pixels.empty())
            Log::Error("Sprite: '" + _name + "' changed its size to " + std::to_string(width) + "x" +
                       std::to_string(height));
        _pixels.assign(static_cast<std::size_t>(_width) * _height, 0u);
    }
    return _pixels;
}

void Sprite::ReleasePixels() const {
    if (_atlas) _atlas->Pictures()[_atlasIndex]->ReleasePixels();
    else if (_fromFile) std::vector<std::uint32_t>().swap(_pixels);
}

bool Sprite::HoldsPixels() const { return _atlas ? _atlas->Pictures()[_atlasIndex]->HoldsPixels() : !_pixels.empty(); }

SpritePtr Sprite::InAtlas(std::shared_ptr<const SpriteAtlas> atlas, std::size_t index) {
    const Sprite& picture = *atlas->Pictures().at(index);
    auto sprite = std::make_shared<Sprite>(picture.Name(), picture.Width(), picture.Height(), std::vector<std::uint32_t>{});
    sprite->border = picture.border;
    sprite->_atlas = std::move(atlas);
    sprite->_atlasIndex = index;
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
