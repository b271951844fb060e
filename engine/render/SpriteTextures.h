#pragma once
// One texture per sprite, made on first use and kept while the sprite lives; the pictures of
// an atlas share one, packed side by side, kept while any of them lives. A texture is made no
// larger than its pictures are drawn (halved while half would still do, down to an eighth),
// and made again larger when they are drawn larger; pictures from files then let go of their
// pixels.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/AtlasLayout.h"
#include "engine/render/ScreenQuad.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteTextures {
public:
    // `targetFormat`: SDL's pixel format of what is drawn on. Opaque pictures get textures in
    // it when it has no alpha, so that a scaled copy of one takes SDL's direct stretch instead
    // of converting the picture into temporary surfaces every time it is drawn.
    explicit SpriteTextures(SDL_Renderer* renderer, std::uint32_t targetFormat = 0)
        : _renderer(renderer), _targetFormat(targetFormat) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A sprite's texture and the part of it that shows the sprite.
    struct Placed {
        SDL_Texture* texture = nullptr;
        UvRect uv;
        bool opaque = false;  // every pixel fully opaque: drawn at full alpha it covers, unblended
        explicit operator bool() const { return texture != nullptr; }
    };
    // `drawnScale`: texture pixels needed per sprite pixel where it is drawn. No texture
    // (logged once) when it cannot be made.
    Placed Get(const SpritePtr& sprite, float drawnScale = 1);
    // Whether the sprite has a texture of its own (made, or failed and not tried again).
    bool HasOwn(const Sprite& sprite) const { return _textures.contains(sprite.Id()); }
    // Lets go of the textures of sprites and atlases nobody holds any more, and of the own
    // textures of atlas pictures not drawn from for kIdleFrames calls. Called once a frame.
    void ReleaseUnused();
    static constexpr int kIdleFrames = 120;
    std::size_t Count() const { return _textures.size() + _atlases.size(); }

    static constexpr int kMaxReduction = 8;
    // The reduction the texture of a sprite drawn at `drawnScale` gets.
    static int ReductionFor(float drawnScale);

private:
    struct Entry {
        SDL_Texture* texture;
        std::weak_ptr<const Sprite> sprite;
        int reduction;
        bool opaque;
        // An atlas picture drawn from the atlas again: its own texture waits, unused, to be
        // drawn from again; released after kIdleFrames.
        bool idle = false;
        int idleFrames = 0;
    };
    struct AtlasEntry {
        SDL_Texture* texture;
        std::weak_ptr<const SpriteAtlas> atlas;
        int reduction;
        AtlasLayout layout;
    };
    Placed Own(const SpritePtr& sprite, int reduction);
    Entry Make(const SpritePtr& sprite, int reduction);
    Placed FromAtlas(const SpritePtr& member, int reduction);
    // Textures of their own that pictures of `atlas` are drawn from, being drawn larger than it holds.
    std::size_t OwnTexturesOf(const SpriteAtlas& atlas) const;
    void DropOwnTexturesOf(const SpriteAtlas& atlas);
    AtlasEntry MakeAtlas(const SpriteAtlasPtr& atlas, int reduction);
    // Whether pictures shrink by averaging, as the renderer's filtering would sample them.
    bool Smooth(SDL_Texture* texture) const;
    SDL_Renderer* _renderer;
    std::uint32_t _targetFormat;
    std::map<std::uint64_t, Entry> _textures;
    std::map<std::uint64_t, AtlasEntry> _atlases;
};

}  // namespace engine
