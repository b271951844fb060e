/*
 * Passes button actions on to the sound, popup, leaderboard and scene managers and keeps no state
 * of its own. The leaderboard and scene calls use their manager unchecked, so it has to exist
 * before such a button is pressed.
 */
#include "game/screens/ButtonClickMethods.h"

#include "engine/core/Log.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/GameConfig.h"
#include "game/interface/PopUp.h"
#include "game/leaderboards/GKManager.h"

void ButtonClickMethods::PlaySound_MenuClick() {
    // Without a sound manager the click is silent.
    if (GSManager* sound = GSManager::Instance())
        sound->PlaySFX(sound->sfxSource, GameConfig::Instance()->menuClickSfx, 1, 1);
}

void ButtonClickMethods::ShowPopup(const engine::Template& popupTemplate) { PopUp::ShowPopup(popupTemplate); }

// The client decides: sign-in first, the boards once signed in, or "not set up".
void ButtonClickMethods::ShowAllLeaderboards() { GKManager::Instance()->ShowAllLeaderboards(); }

void ButtonClickMethods::ChangeScene(const std::string& scene) { GDManager::Instance()->ChangeSceneWithFade(scene); }

void ButtonClickMethods::ChangeSceneWithoutTransition(const std::string& scene) {
    GDManager::Instance()->ChangeSceneWithoutTransition(scene);
}
