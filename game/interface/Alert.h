#pragma once
// A popup with a title, a message and an OK-style button or Yes and No buttons, opened from
// the configuration's alert templates with one static call. It reports the button that closed
// it once it has closed, and may close itself after some seconds of real time.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/interface/PopUp.h"

namespace engine { class Button; class Text; }

class Alert : public engine::Component {
public:
    using Completion = std::function<void(PopUp::PressedButtonID)>;
    static constexpr const char* YES_BUTTON_NAME = "Button Yes";
    static constexpr const char* NO_BUTTON_NAME = "Button No";

    engine::Text* title = nullptr;
    engine::Text* message = nullptr;

    // None (logged) when the template is missing; an alert refused by an open popup that
    // allows none on top never shows and never calls back.
    static Alert* ShowAlert(const std::string& title, const std::string& message, bool noCloseButton,
                            float autoCloseAfter, bool pauseEverything, Completion completionCallbackWithButtonId);
    static Alert* ShowAlertWithYesNoButtons(const std::string& title, const std::string& message,
                                            bool pauseEverything, Completion completionCallbackWithButtonId);

    // Bound to every button of the alert's templates.
    void ButtonPressed(engine::Button* button);

    PopUp* Popup() const { return _popupScript; }

protected:
    void Start() override;

private:
    static Alert* Open(const engine::Template& alertTemplate, const std::string& title, const std::string& message,
                       bool noCloseButton, bool pauseEverything, float autoCloseAfter, Completion completion);

    PopUp* _popupScript = nullptr;
    float _autoCloseAfter = 0;
    Completion _completionCallbackWithButtonId;
    PopUp::PressedButtonID _pressedButtonId = PopUp::PressedButtonID::Undefined;
};
