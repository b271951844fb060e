#pragma once
// A card design's button in the design menu.
#include "game/menus/ThemeItem.h"
#include "game/app/Theme_Card.h"

class ThemeItem_Card : public ThemeItem<Theme_Card> {
protected:
    const ThemePicture& ButtonPicture() const override { return theme->designSprite; }
    const std::string& SelectedName() const override;
    void Select() override;
};
