#pragma once
// A picture stretched over the node's rectangle, tinted by its colour. Without a sprite it is
// a plain rectangle of its colour. Sliced keeps the sprite's borders unscaled (nine-slice).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    Type type = Type::Simple;
    bool preserveAspect = false;

private:
    SpritePtr _sprite;
};

}  // namespace engine
