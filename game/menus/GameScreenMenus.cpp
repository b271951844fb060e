/*
 * Opens the game screen's two popups from their templates, and ties the pause popup to the
 * back-key event for as long as the component is enabled.
 */
#include "game/menus/GameScreenMenus.h"

#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"

void GameScreenMenus::ShowGameMenu() { PopUp::ShowPopup(gameMenuTemplate); }

void GameScreenMenus::ShowPausePopup() {
    if (gameManager && gameManager->IsGameOver()) return;
    PopUp::ShowPopup(pausePopupTemplate);
}

// Nothing once the game-data service has gone (the app is closing).
void GameScreenMenus::OnEnable() {
    if (GDManager* gd = GDManager::Instance())
        _backToken = gd->OnAndroidBackButtonPressed.Subscribe([this] { ShowPausePopup(); });
}

// Drops the subscription made in OnEnable, whose lambda holds a bare pointer to this component.
void GameScreenMenus::OnDisable() {
    if (GDManager* gd = GDManager::Instance()) gd->OnAndroidBackButtonPressed.Unsubscribe(_backToken);
}
