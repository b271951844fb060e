#pragma once
// A card design the player can own and select: 52 faces indexed by a card's picture index.
#include <memory>
#include <string>
#include <vector>

#include "game/interface/ThemeBase.h"
#include "game/interface/ThemePicture.h"

class Theme_Card : public ThemeBase<Theme_Card> {
public:
    ThemePicture designSprite;              // the theme's button in the design menu
    std::vector<ThemePicture> cardSprites;  // 52, by picture index

    static const std::vector<std::shared_ptr<Theme_Card>>& Configured();
    static std::vector<std::string>& OwnedNames();
};
