#pragma once
// A picture: RGBA pixels from a PNG (or made in memory) shared by every image that shows it.
// Renderers cache their own texture per sprite (by Id()); once a picture from a file is on
// the GPU its pixels are let go and decoded again only when something reads them. A sprite
// may also stand for one picture of a SpriteAtlas, drawn from the atlas's shared texture.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SpriteAtlas;

// Nine-slice borders in pixels (left, bottom, right, top); all 0 for a simple picture.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    using Border = SpriteBorder;

    // Reads the PNG's size; its pixels are decoded when first read. While a picture is held,
    // loading it again returns the same one (by path and border). Returns none (and logs)
    // when the file cannot be read.
    static std::shared_ptr<const Sprite> Load(const std::string& path, Border border = {});
    // Returns none (and logs) when the pixel count does not match the size.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                    std::vector<std::uint32_t> rgba,
                                                    Border border = {});
    // A 1×1 white picture for plain coloured rectangles.
    static std::shared_ptr<const Sprite> White();
    // The atlas's picture at `index`, drawn from the atlas's texture (SpriteAtlas::Member).
    static std::shared_ptr<const Sprite> InAtlas(std::shared_ptr<const SpriteAtlas> atlas, std::size_t index);
    // Ids of sprites and atlases, unique in the process.
    static std::uint64_t NextId();

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Row-major from the top row, 0xAABBGGRR per pixel (bytes R, G, B, A in memory). A file
    // that no longer decodes gives transparent pixels (logged). An atlas's picture gives its
    // own picture's pixels.
    const std::vector<std::uint32_t>& Pixels() const;
    // Starts decoding a picture from a file on another core, for a Pixels() soon after: the
    // pictures a frame is about to need then decode side by side. False when there is
    // nothing to decode (pixels held or on their way, a picture made in memory or of an atlas).
    bool DecodeAhead() const;
    // Frees the pixels of a picture its file can give again; kept for one made in memory.
    void ReleasePixels() const;
    bool HoldsPixels() const;
    Border border;
    std::uint64_t Id() const { return _id; }
    // The atlas this picture is a rectangle of, and its place there; none for a picture of its own.
    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return _atlas; }
    std::size_t AtlasIndex() const { return _atlasIndex; }

    Sprite(std::string name, int width, int height, std::vector<std::uint32_t> rgba);

private:
    std::string _name;  // the file's path for a loaded picture
    int _width, _height;
    bool _fromFile = false;
    mutable std::vector<std::uint32_t> _pixels;
    struct Decoded {
        std::vector<std::uint32_t> rgba;
        int width = 0, height = 0;
    };
    static Decoded Decode(const std::string& path);
    mutable std::future<Decoded> _decoding;  // DecodeAhead's, until Pixels() takes it
    std::uint64_t _id;
    std::shared_ptr<const SpriteAtlas> _atlas;
    std::size_t _atlasIndex = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
