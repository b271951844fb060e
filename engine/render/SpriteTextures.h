#pragma once
// One texture per sprite, made on first use and kept while the sprite lives.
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

    // None (logged once) when the texture cannot be made.
    SDL_Texture* Get(const SpritePtr& sprite);
    // Lets go of the textures of sprites nobody holds any more.
    void ReleaseUnused();
    std::size_t Count() const { return _textures.size(); }

private:
    struct Entry {
        SDL_Texture* texture;
        std::weak_ptr<const Sprite> sprite;
    };
    SDL_Renderer* _renderer;
    std::map<std::uint64_t, Entry> _textures;
};

}  // namespace engine
