#pragma once
// A background's button in the design menu.
#include "game/menus/ThemeItem.h"
#include "game/app/Theme_Background.h"

class ThemeItem_Background : public ThemeItem<Theme_Background> {
protected:
    const ThemePicture& ButtonPicture() const override { return theme->sprite; }
    const std::string& SelectedName() const override;
    void Select() override;
};
