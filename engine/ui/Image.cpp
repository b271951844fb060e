/*
 * Swaps the sprite and requests a frame only when the pointer differs.
 */
#include "engine/ui/Image.h"

#include "engine/ui/FrameDirty.h"

namespace engine {

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    MarkFrameDirty();
}

}  // namespace engine
