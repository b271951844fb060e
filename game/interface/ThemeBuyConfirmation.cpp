/*
 * Records the pressed button before closing the popup, because the subscriber to its close
 * callback reads pressedButtonID.
 */
#include "game/interface/ThemeBuyConfirmation.h"

void ThemeBuyConfirmation::OnButtonPressed_Yes() {
    pressedButtonID = PopUp::PressedButtonID::Yes;
    Close();
}

void ThemeBuyConfirmation::OnButtonPressed_No() {
    pressedButtonID = PopUp::PressedButtonID::No;
    Close();
}

void ThemeBuyConfirmation::Close() {
    if (auto* popup = GetComponent<PopUp>()) popup->ClosePopup();
}
