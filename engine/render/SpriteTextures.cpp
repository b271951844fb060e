#include "engine/render/SpriteTextures.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/ReducedPixels.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
    for (auto& [id, entry] : _textures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int SpriteTextures::ReductionFor(float drawnScale) {
    int reduction = 1;
    while (reduction < kMaxReduction && drawnScale > 0 && drawnScale * static_cast<float>(reduction * 2) <= 1.0f)
        reduction *= 2;
    return reduction;
}

SDL_Texture* SpriteTextures::Get(const SpritePtr& sprite, float drawnScale) {
    const int reduction = ReductionFor(drawnScale);
    auto it = _textures.find(sprite->Id());
    if (it != _textures.end()) {
        // A failure is remembered too, so it is logged once and not retried every frame.
        if (!it->second.texture || it->second.reduction <= reduction) return it->second.texture;
        SDL_DestroyTexture(it->second.texture);
        _textures.erase(it);
    }
    SDL_Texture* texture = Make(*sprite, reduction);
    _textures[sprite->Id()] = {texture, sprite, reduction};
    return texture;
}

SDL_Texture* SpriteTextures::Make(const Sprite& sprite, int reduction) {
    const int width = (sprite.Width() + reduction - 1) / reduction, height = (sprite.Height() + reduction - 1) / reduction;
    // Pixels() holds the bytes R, G, B, A, which is SDL's RGBA32 on every host.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("Renderer: no texture for sprite '" + sprite.Name() + "': " + SDL_GetError());
        return nullptr;
    }
    if (reduction == 1) {
        SDL_UpdateTexture(texture, nullptr, sprite.Pixels().data(), width * 4);
    } else {
        // Shrunk as this texture would be sampled, so the picture on screen stays the same.
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &mode);
        const ReducedPixels reduced = ReducedPixels::From(sprite.Pixels(), sprite.Width(), sprite.Height(), reduction,
                                                          mode != SDL_ScaleModeNearest);
        SDL_UpdateTexture(texture, nullptr, reduced.rgba.data(), width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sprite.ReleasePixels();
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
