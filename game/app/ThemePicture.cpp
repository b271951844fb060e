/*
 * Loads the sprite and remembers it weakly, so IsLoaded() can tell without keeping it in memory.
 */
#include "game/app/ThemePicture.h"

engine::SpritePtr ThemePicture::Load() const {
    engine::SpritePtr sprite = engine::Sprite::Load(_path);
    _loaded = sprite;
    return sprite;
}
