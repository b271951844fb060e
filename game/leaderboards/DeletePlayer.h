#pragma once
// The account panel: sign out (nothing is sent), or remove the player's entries from every
// board and sign out.
#include "engine/core/Component.h"

namespace engine { class Button; }

class DeletePlayer : public engine::Component {
public:
    engine::Button* signoutButton = nullptr;
    engine::Button* removeAccountButton = nullptr;

    void RefreshButtonsInteractivity();
    void OnButtonSignOut();
    void OnButtonRemoveAccount();

protected:
    void Start() override;
};
