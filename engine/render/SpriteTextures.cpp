/*
 * Hands out SDL textures for sprites, made on demand at the coarsest halving that still serves the
 * drawn size. Get turns the drawn scale into a reduction and goes either to a texture of the
 * sprite's own or to its atlas's shared one, which can send the picture back to the first path
 * when it is too coarse or could not be made. Both maps hold their sprites and atlases weakly, and
 * ReleaseUnused, run once a frame, drops what has expired and counts the waiting time of idle
 * textures. Textures stay owned here: a later Get or ReleaseUnused may destroy one returned
 * earlier.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/ReducedPixels.h"

namespace engine {
namespace {

// Rounds up, so a side of 101 halves to 51 and a side of 1 stays 1 even at 8. The result must
// agree with the size ReducedPixels produces, as it sets the texture size and the row pitch of the
// upload.
int Reduced(int side, int reduction) { return (side + reduction - 1) / reduction; }

}  // namespace

SpriteTextures::~SpriteTextures() {
    // SDL frees a renderer's textures along with the renderer, so this object has to go before the
    // renderer does.
    for (auto& [id, entry] : _textures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [id, entry] : _atlases)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int SpriteTextures::ReductionFor(float drawnScale) {
    int reduction = 1;
    while (reduction < kMaxReduction && drawnScale > 0 && drawnScale * static_cast<float>(reduction * 2) <= 1.0f)
        reduction *= 2;
    return reduction;
}

SpriteTextures::Placed SpriteTextures::Get(const SpritePtr& sprite, float drawnScale) {
    const int reduction = ReductionFor(drawnScale);
    return sprite->Atlas() ? FromAtlas(sprite, reduction) : Own(sprite, reduction);
}

// A texture finer than asked for is kept, so shrinking a sprite on screen costs nothing; only a
// finer request destroys it and makes another.
SpriteTextures::Placed SpriteTextures::Own(const SpritePtr& sprite, int reduction) {
    auto it = _textures.find(sprite->Id());
    if (it != _textures.end()) {
        // A failure is remembered too, so it is logged once and not retried every frame.
        if (!it->second.texture || it->second.reduction <= reduction) {
            // Being drawn from again ends the wait that FromAtlas started, and makes OwnTexturesOf
            // count this texture again.
            it->second.idle = false;
            return {it->second.texture, {}, it->second.opaque};
        }
        SDL_DestroyTexture(it->second.texture);
        _textures.erase(it);
    }
    const Entry& made = _textures[sprite->Id()] = Make(sprite, reduction);
    return {made.texture, {}, made.opaque};
}

bool SpriteTextures::Smooth(SDL_Texture* texture) const {
    // Nearest is also the answer when the query fails.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    return mode != SDL_ScaleModeNearest;
}

SpriteTextures::Entry SpriteTextures::Make(const SpritePtr& picture, int reduction) {
    const Sprite& sprite = *picture;
    const int width = Reduced(sprite.Width(), reduction), height = Reduced(sprite.Height(), reduction);
    const std::vector<std::uint32_t>& pixels = sprite.Pixels();
    // Judged on the full-size pixels, before they are reduced or released.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t rgba) { return rgba >> 24 == 0xFF; });
    // Pixels() holds the bytes R, G, B, A, which is SDL's RGBA32 on every host.
    const bool inTargetFormat = opaque && _targetFormat != 0 && _targetFormat != SDL_PIXELFORMAT_RGBA32 &&
                                SDL_BYTESPERPIXEL(_targetFormat) == 4 && !SDL_ISPIXELFORMAT_ALPHA(_targetFormat);
    const std::uint32_t format = inTargetFormat ? _targetFormat : std::uint32_t{SDL_PIXELFORMAT_RGBA32};
    SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("Renderer: no texture for sprite '" + sprite.Name() + "': " + SDL_GetError());
        return {nullptr, picture, reduction, false};
    }
    auto upload = [&](const std::uint32_t* rgba) {
        if (!inTargetFormat) {
            SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
            return;
        }
        // Same width and four bytes per pixel in both formats, so one pitch serves source and
        // destination.
        std::vector<std::uint32_t> converted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, format, converted.data(), width * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4);
    };
    if (reduction == 1) {
        upload(pixels.data());
    } else {
        // Shrunk as this texture would be sampled, so the picture on screen stays the same.
        const ReducedPixels reduced =
            ReducedPixels::From(pixels, sprite.Width(), sprite.Height(), reduction, Smooth(texture));
        upload(reduced.rgba.data());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Only after the upload, which reads these pixels.
    sprite.ReleasePixels();
    return {texture, picture, reduction, opaque};
}

SpriteTextures::Placed SpriteTextures::FromAtlas(const SpritePtr& member, int reduction) {
    const SpriteAtlasPtr& atlas = member->Atlas();
    auto it = _atlases.find(atlas->Id());
    if (it == _atlases.end()) it = _atlases.emplace(atlas->Id(), MakeAtlas(atlas, reduction)).first;
    AtlasEntry& entry = it->second;
    // Only a request finer than the atlas matters here; a coarser one is served from the atlas as
    // it is.
    if (entry.texture && entry.reduction > reduction) {
        // A picture drawn larger than the atlas holds (a lifted card) gets a texture of its own,
        // rather than the whole atlas being made again for it; once half of them are drawn
        // larger (a larger window, a zoom over the whole table) the atlas is made at that size.
        const auto own = _textures.find(member->Id());
        // With 10 pictures, the first five drawn larger get their own textures (2 * 5 <= 10); the
        // sixth gives 12 and has the atlas made again. A picture already counted stays on its own
        // texture, so it is not added twice.
        if ((own != _textures.end() && !own->second.idle) || 2 * (OwnTexturesOf(*atlas) + 1) <= atlas->Pictures().size())
            return Own(member, reduction);
        DropOwnTexturesOf(*atlas);
        SDL_DestroyTexture(entry.texture);
        // Assigned in place, so the map keeps one entry per atlas. If this fails, the null texture
        // stays recorded and the atlas is not packed again on every draw.
        entry = MakeAtlas(atlas, reduction);
    }
    // Pictures that do not fit one texture (a GPU with small textures) are drawn each from its own.
    if (!entry.texture) return Own(member, reduction);
    if (auto own = _textures.find(member->Id()); own != _textures.end() && !own->second.idle) {
        // Drawn at the atlas's size again: its own texture waits a while to be used again.
        own->second.idle = true;
        // The count starts afresh with each wait, as Own clears only the flag.
        own->second.idleFrames = 0;
    }
    const AtlasLayout::Place& p = entry.layout.places.at(member->AtlasIndex());
    const float w = static_cast<float>(entry.layout.width), h = static_cast<float>(entry.layout.height);
    // Opaque keeps its default of false, since MakeAtlas does not examine alpha. A place at x 10,
    // 40 wide, in a texture 200 wide spans u from 0.05 to 0.25.
    return {entry.texture,
            {static_cast<float>(p.x) / w, static_cast<float>(p.y) / h, static_cast<float>(p.x + p.width) / w,
             static_cast<float>(p.y + p.height) / h}};
}

std::size_t SpriteTextures::OwnTexturesOf(const SpriteAtlas& atlas) const {
    return static_cast<std::size_t>(std::count_if(_textures.begin(), _textures.end(), [&](const auto& entry) {
        const SpritePtr sprite = entry.second.sprite.lock();
        return sprite && sprite->Atlas().get() == &atlas && !entry.second.idle;
    }));
}

void SpriteTextures::DropOwnTexturesOf(const SpriteAtlas& atlas) {
    // Idle textures go too; those whose sprite has expired are left to ReleaseUnused.
    std::erase_if(_textures, [&](auto& entry) {
        const SpritePtr sprite = entry.second.sprite.lock();
        if (!sprite || sprite->Atlas().get() != &atlas) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

SpriteTextures::AtlasEntry SpriteTextures::MakeAtlas(const SpriteAtlasPtr& atlas, int reduction) {
    AtlasEntry entry{nullptr, atlas, reduction, {}};
    std::vector<AtlasLayout::Size> sizes;
    // A missing picture still takes an empty slot, so that places keep the same indices as the
    // atlas's pictures.
    for (const SpritePtr& picture : atlas->Pictures())
        sizes.push_back(picture ? AtlasLayout::Size{Reduced(picture->Width(), reduction), Reduced(picture->Height(), reduction)}
                                : AtlasLayout::Size{});
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    const int maxSide = std::min(info.max_texture_width, info.max_texture_height);
    const std::optional<AtlasLayout> layout = AtlasLayout::Pack(sizes, maxSide);
    if (!layout || layout->width <= 0 || layout->height <= 0) {
        Log::Error("Renderer: the pictures of atlas '" + atlas->Name() + "' do not fit one texture; each gets its own");
        // Entry still has a null texture here, which FromAtlas reads as each picture drawing from
        // its own.
        return entry;
    }
    entry.layout = *layout;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, layout->width, layout->height);
    if (!texture) {
        Log::Error("Renderer: no texture for atlas '" + atlas->Name() + "': " + SDL_GetError());
        return entry;
    }
    // One picture decoded, shrunk as it would be sampled, framed and uploaded at a time, then
    // let go: no more than one picture is in memory besides the texture.
    const bool smooth = Smooth(texture);
    for (std::size_t i = 0; i < atlas->Pictures().size(); ++i) {
        const Sprite* picture = atlas->Pictures()[i].get();
        if (!picture) continue;
        std::vector<std::uint32_t> framed;
        if (reduction == 1) {
            framed = layout->WithFrame(i, picture->Pixels().data());
        } else {
            const ReducedPixels reduced =
                ReducedPixels::From(picture->Pixels(), picture->Width(), picture->Height(), reduction, smooth);
            framed = layout->WithFrame(i, reduced.rgba.data());
        }
        picture->ReleasePixels();
        // The upload covers the picture with its frame, while the coordinates FromAtlas hands out
        // come from the layout's places.
        const AtlasLayout::Place f = layout->Framed(i);
        const SDL_Rect where{f.x, f.y, f.width, f.height};
        SDL_UpdateTexture(texture, &where, framed.data(), f.width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.texture = texture;
    return entry;
}

void SpriteTextures::ReleaseUnused() {
    for (auto& [id, entry] : _textures)
        if (entry.idle) ++entry.idleFrames;
    std::erase_if(_textures, [](auto& entry) {
        // An idle texture goes on the 121st call of its wait; one in use stays as long as its
        // sprite lives.
        if (!entry.second.sprite.expired() && !(entry.second.idle && entry.second.idleFrames > kIdleFrames)) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(_atlases, [](auto& entry) {
        if (!entry.second.atlas.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
