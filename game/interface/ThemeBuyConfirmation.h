#pragma once
// On the theme shop's confirmation popup: remembers which button closed it.
#include "engine/core/Component.h"
#include "game/interface/PopUp.h"

namespace engine { class Text; }

class ThemeBuyConfirmation : public engine::Component {
public:
    engine::Text* message = nullptr;  // what is bought and for how much
    PopUp::PressedButtonID pressedButtonID = PopUp::PressedButtonID::Undefined;

    void OnButtonPressed_Yes();
    void OnButtonPressed_No();

private:
    void Close();
};
