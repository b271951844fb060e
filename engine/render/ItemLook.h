#pragma once
// Everything that decides the pixels one drawn item puts on the screen. Two frames in which
// an item has the same look draw it the same, so it need not be drawn again.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

struct ItemLook {
    Affine2D toWorld;
    Rect rect;          // local
    Color color;        // colour × tint
    float groupAlpha = 1;
    std::optional<Rect> clip;
    // A picture (or a plain rectangle without a sprite)...
    std::uint64_t spriteId = 0;
    SpriteBorder border;
    Image::Type type = Image::Type::Simple;
    bool preserveAspect = false;
    // ...or a label.
    bool isText = false;
    std::string text;
    std::string font;
    int fontSize = 0;
    bool bold = false;
    bool richText = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    bool operator==(const ItemLook&) const = default;
};

}  // namespace engine
