#pragma once
// The game screen's menus: the Menu button's game menu, and the pause popup that the back key
// opens while the screen is active and no popup takes the key.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

class GameManager;

class GameScreenMenus : public engine::Component {
public:
    engine::Template gameMenuTemplate;
    engine::Template pausePopupTemplate;
    const GameManager* gameManager = nullptr;

    void ShowGameMenu();
    // Not once the game is over: auto-complete, the win animation and the game-over popup
    // run on, and the pause popup's Restart would deal the won deal as a fresh one.
    void ShowPausePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token _backToken = 0;
};
