#pragma once
// A picture stretched over the node's rectangle, tinted by its colour.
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
