#pragma once
// A card design the player can own and select: 52 faces indexed by a card's picture index.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/interface/ThemeBase.h"

class Theme_Card : public ThemeBase<Theme_Card> {
public:
    engine::SpritePtr designSprite;
    std::vector<engine::SpritePtr> cardSprites;  // 52, by picture index

    static const std::vector<std::shared_ptr<Theme_Card>>& Configured();
    static std::vector<std::string>& OwnedNames();
};
