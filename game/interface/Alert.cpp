/*
 * Opens a popup from a template, fills in the Alert on it and reports the pressed button when the
 * popup closes. Open stores the delay and the completion on the component, and Start reads the
 * delay once, so Open has to finish before Start runs. ButtonPressed only records the answer and
 * closes the popup; the completion is called from the popup's closed event, however the closing
 * came about.
 */
#include "game/interface/Alert.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameConfig.h"

Alert* Alert::ShowAlert(const std::string& title, const std::string& message, bool noCloseButton,
                        float autoCloseAfter, bool pauseEverything, Completion completionCallbackWithButtonId) {
    return Open(GameConfig::Instance()->alertTemplate, title, message, noCloseButton, pauseEverything,
                autoCloseAfter, std::move(completionCallbackWithButtonId));
}

Alert* Alert::ShowAlertWithYesNoButtons(const std::string& title, const std::string& message, bool pauseEverything,
                                        Completion completionCallbackWithButtonId) {
    // No close button and a delay of 0, which sets no timer, so the alert waits for Yes or No.
    return Open(GameConfig::Instance()->alertYesNoTemplate, title, message, true, pauseEverything, 0,
                std::move(completionCallbackWithButtonId));
}

Alert* Alert::Open(const engine::Template& alertTemplate, const std::string& title, const std::string& message,
                   bool noCloseButton, bool pauseEverything, float autoCloseAfter, Completion completion) {
    PopUp* popup = PopUp::ShowPopup(alertTemplate);
    if (!popup) return nullptr;
    popup->pauseEverything = pauseEverything;
    popup->noCloseButton = noCloseButton;
    auto* alert = popup->GetComponent<Alert>();
    if (!alert) {
        engine::Log::Error("ShowAlert: the template \"" + alertTemplate.name + "\" has no Alert");
        return nullptr;
    }
    if (alert->title) alert->title->SetText(title);
    if (alert->message) alert->message->SetText(message);
    alert->_autoCloseAfter = autoCloseAfter;
    alert->_completionCallbackWithButtonId = std::move(completion);
    return alert;
}

void Alert::Start() {
    _popupScript = GetComponent<PopUp>();
    if (!_popupScript) return;
    // The button id is read when the popup closes, not when this subscribes. An alert closed by
    // its timer with no button pressed therefore reports Undefined.
    _popupScript->OnPopupClosedCallback.Subscribe([this](PopUp*) {
        if (_completionCallbackWithButtonId) _completionCallbackWithButtonId(_pressedButtonId);
    });
    if (_autoCloseAfter > 0) {
        // Real time, so that an alert that pauses the game still closes itself.
        engine::DelayedCall(_autoCloseAfter, [this] { _popupScript->ClosePopup(); })
            ->SetUpdate(true)
            ->SetTarget(static_cast<const engine::Component*>(this));
    }
}

void Alert::ButtonPressed(engine::Button* button) {
    const std::string& name = button->GetNode()->Name();
    // The node names decide the answer, so renaming a button in the template changes what is
    // reported. A button with another name, such as an OK button, leaves the id as it was and
    // still closes the popup.
    if (name == YES_BUTTON_NAME) _pressedButtonId = PopUp::PressedButtonID::Yes;
    if (name == NO_BUTTON_NAME) _pressedButtonId = PopUp::PressedButtonID::No;
    if (_popupScript) _popupScript->ClosePopup();
}
