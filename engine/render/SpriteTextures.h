#pragma once
// One texture per sprite, made on first use and kept while the sprite lives. A texture is
// made no larger than the sprite is drawn (halved while half would still do, down to an
// eighth), and made again larger when the sprite is drawn larger; a picture from a file
// then lets go of its pixels.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // `drawnScale`: texture pixels needed per sprite pixel where it is drawn. None (logged
    // once) when the texture cannot be made.
    SDL_Texture* Get(const SpritePtr& sprite, float drawnScale = 1);
    // Lets go of the textures of sprites nobody holds any more.
    void ReleaseUnused();
    std::size_t Count() const { return _textures.size(); }

    static constexpr int kMaxReduction = 8;
    // The reduction the texture of a sprite drawn at `drawnScale` gets.
    static int ReductionFor(float drawnScale);

private:
    struct Entry {
        SDL_Texture* texture;
        std::weak_ptr<const Sprite> sprite;
        int reduction;
    };
    SDL_Texture* Make(const Sprite& sprite, int reduction);
    SDL_Renderer* _renderer;
    std::map<std::uint64_t, Entry> _textures;
};

}  // namespace engine
