#pragma once
// A table background the player can own and select.
#include <memory>
#include <string>
#include <vector>

#include "game/app/ThemeBase.h"
#include "game/app/ThemePicture.h"

class Theme_Background : public ThemeBase<Theme_Background> {
public:
    ThemePicture sprite;  // the table, and the theme's button in the design menu

    static const std::vector<std::shared_ptr<Theme_Background>>& Configured();
    static std::vector<std::string>& OwnedNames();
};
