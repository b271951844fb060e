#pragma once
// A table background the player can own and select.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/interface/ThemeBase.h"

class Theme_Background : public ThemeBase<Theme_Background> {
public:
    engine::SpritePtr sprite;

    static const std::vector<std::shared_ptr<Theme_Background>>& Configured();
    static std::vector<std::string>& OwnedNames();
};
