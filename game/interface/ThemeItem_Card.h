#pragma once
// A card design's button in the design menu.
#include "game/interface/ThemeItem.h"
#include "game/interface/Theme_Card.h"

class ThemeItem_Card : public ThemeItem<Theme_Card> {
protected:
    const ThemePicture& ButtonPicture() const override { return theme->designSprite; }
    const std::string& SelectedName() const override;
    void Select() override;
};
