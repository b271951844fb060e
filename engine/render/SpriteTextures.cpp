#include "engine/render/SpriteTextures.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
    for (auto& [id, entry] : _textures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const SpritePtr& sprite) {
    if (auto it = _textures.find(sprite->Id()); it != _textures.end()) return it->second.texture;
    // Pixels() holds the bytes R, G, B, A, which is SDL's RGBA32 on every host.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             sprite->Width(), sprite->Height());
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, sprite->Pixels().data(), sprite->Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("Renderer: no texture for sprite '" + sprite->Name() + "': " + SDL_GetError());
    }
    // A failure is remembered too, so it is logged once and not retried every frame.
    _textures[sprite->Id()] = {texture, sprite};
    return texture;
}

void SpriteTextures::ReleaseUnused() {
    std::erase_if(_textures, [](auto& entry) {
        if (!entry.second.sprite.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
