#pragma once
// The sign-in popup: a player name and a secret code. The name is looked up on the score
// board: no entry signs the player up, an entry whose text is the secret code's hash logs the
// player in, any other entry means the name is taken.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine { class Button; class InputField; }
class PopUp;

class PlayerName : public engine::Component {
public:
    engine::InputField* playerInput = nullptr;
    engine::InputField* secretInput = nullptr;
    engine::Button* okButton = nullptr;
    engine::Event<> PlayerAuthenticatedEvent;

    void OnValueChanged();
    // Letters of any script, decimal digits and the allowed punctuation; 0 refuses the rest.
    static char32_t OnAllowedCharsOnly(const std::string& text, int charIndex, char32_t addedChar);
    void RefreshOkButton();
    void OnButtonPressedOK();
    void SetNewPlayer(const std::string& playername, const std::string& secret);
    void ClosePopup();

protected:
    void Awake() override;

private:
    void SetInputsUsable(bool usable);
    // Enter's sign-in: what OK does, when OK can be pressed.
    void SubmitIfFilled();

    PopUp* _popup = nullptr;
};
