#pragma once
// The account panel: sign out (nothing is sent), remove the player's entries from every board
// and sign out, or switch whether won games are shared on the boards.
#include "engine/core/Component.h"

namespace engine { class Button; class Text; }

class DeletePlayer : public engine::Component {
public:
    engine::Button* signoutButton = nullptr;
    engine::Button* removeAccountButton = nullptr;
    engine::Button* shareButton = nullptr;
    engine::Text* shareLabel = nullptr;

    void RefreshButtonsInteractivity();
    void OnButtonSignOut();
    void OnButtonRemoveAccount();
    void OnButtonShareResults();

protected:
    void Start() override;
};
