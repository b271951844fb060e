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

// RGBA32 is the byte order R, G, B, A on every host, which is what Pixels() promises.
Sprite::Decoded Sprite::Decode(const std::string& path) {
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
    Decoded decoded{std::vector<std::uint32_t>(static_cast<std::size_t>(rgba->w) * rgba->h), rgba->w, rgba->h};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(decoded.rgba.data() + static_cast<std::size_t>(y) * rgba->w,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return decoded;
}

namespace {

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
        Decoded decoded = Decode(path);
        if (decoded.rgba.empty()) return nullptr;
        sprite = std::make_shared<Sprite>(path, decoded.width, decoded.height, std::move(decoded.rgba));
    }
    sprite->border = border;
    sprite->_fromFile = true;
    cache[std::move(key)] = sprite;
    return sprite;
}

const std::vector<std::uint32_t>& Sprite::Pixels() const {
    if (_atlas) return _atlas->Pictures()[_atlasIndex]->Pixels();
    if (!_pixels.empty() || !_fromFile) return _pixels;
    Decoded decoded = _decoding.valid() ? _decoding.get() : Decode(_name);
    if (decoded.width == _width && decoded.height == _height) {
        _pixels = std::move(decoded.rgba);
    } else {
        if (!decoded.rgba.empty())
            Log::Error("Sprite: '" + _name + "' changed its size to " + std::to_string(decoded.width) + "x" +
                       std::to_string(decoded.height));
        _pixels.assign(static_cast<std::size_t>(_width) * _height, 0u);
    }
    return _pixels;
}

bool Sprite::DecodeAhead() const {
    if (_atlas || !_fromFile || !_pixels.empty() || _decoding.valid()) return false;
    // SDL_image starts its PNG decoder on first use; that must not happen on two threads at once.
    static const bool decoderReady = (IMG_Init(IMG_INIT_PNG), true);
    (void)decoderReady;
    _decoding = std::async(std::launch::async, Decode, _name);
    return true;
}

void Sprite::ReleasePixels() const {
    if (_atlas) _atlas->Pictures()[_atlasIndex]->ReleasePixels();
    else if (_fromFile) {
        std::vector<std::uint32_t>().swap(_pixels);
        _decoding = {};
    }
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
