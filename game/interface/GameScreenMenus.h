#pragma once
// The game screen's menus: the Menu button's game menu, and the pause popup that the back key
// opens while the screen is active and no popup takes the key.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

class GameScreenMenus : public engine::Component {
public:
    engine::Template gameMenuTemplate;
    engine::Template pausePopupTemplate;

    void ShowGameMenu();
    void ShowPausePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token _backToken = 0;
};
