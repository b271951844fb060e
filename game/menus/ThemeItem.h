#pragma once
// One button of the design menu, for a background or a card design: shows the theme's
// picture with the selected mark or its price tag, and buys, unlocks or selects the theme
// when pressed. What differs between the two kinds (which picture, which selection) is
// given by the subclass.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/app/ThemePicture.h"

namespace engine { class Button; class Image; class Node; class Text; }
class GameManager;
class MenuDesign;
class PopUp;

template <class Theme>
class ThemeItem : public engine::Component {
public:
    std::shared_ptr<Theme> theme;

    // Run by the menu when it is created: takes the item's parts, makes its mark and tag from
    // the menu's templates, and unlocks a wins theme the player has won enough games for.
    void Setup(MenuDesign* designMenu, GameManager* gameManager);
    void UpdateLook();
    void OnButtonPressed();

protected:
    virtual const ThemePicture& ButtonPicture() const = 0;
    virtual const std::string& SelectedName() const = 0;
    // Shows the theme on the table (or, away from the game screen, only records the choice).
    virtual void Select() = 0;

    MenuDesign* _designMenu = nullptr;
    GameManager* _gameManager = nullptr;
    engine::Image* _image = nullptr;
    engine::Button* _button = nullptr;
    engine::Node* _selected = nullptr;
    engine::Node* _price = nullptr;

private:
    bool IsSelected() const;
    void FillPriceTag();
    void ConfirmPurchase();
    void Buy();
};
