/*
 * Flips one boolean setting per button press, redraws the five switch pictures and then, where a
 * game manager was found, lets it act on the new value. Three of the settings are fields of
 * GDManager itself; the winnable mark and relaxed mode sit in its preferences and are written with
 * SavePreferences at the press.
 */
#include "game/menus/MenuSettings.h"

#include "engine/core/Engine.h"
#include "game/app/GDManager.h"
#include "game/interface/SwitchPicture.h"
#include "game/play/GameManager.h"

void MenuSettings::Start() {
    _gameManager = engine::Engine::Current().Scenes().FindObjectOfType<GameManager>();
    RefreshLabels();
}

void MenuSettings::RefreshLabels() {
    const GDManager* gd = GDManager::Instance();
    SwitchPicture::Show(autoHintButton, gd->autoHintEnabled, spriteOn, spriteOff);
    SwitchPicture::Show(autoCompleteButton, gd->autoCompleteEnabled, spriteOn, spriteOff);
    SwitchPicture::Show(tapToMoveButton, gd->tapToMoveEnabled, spriteOn, spriteOff);
    SwitchPicture::Show(winnableMarkButton, gd->preferences.winnableMarkEnabled, spriteOn, spriteOff);
    SwitchPicture::Show(relaxedModeButton, gd->preferences.relaxedMode, spriteOn, spriteOff);
}

void MenuSettings::OnButtonPressed_AutoHint() {
    GDManager::Instance()->autoHintEnabled = !GDManager::Instance()->autoHintEnabled;
    RefreshLabels();
    if (_gameManager) _gameManager->AutoHintSetup();
}

void MenuSettings::OnButtonPressed_AutoComplete() {
    GDManager::Instance()->autoCompleteEnabled = !GDManager::Instance()->autoCompleteEnabled;
    RefreshLabels();
    // Called after switching off as well as on; the new flag is already stored by then.
    if (_gameManager) _gameManager->CheckForAutoComplete();
}

// Changes the flag and its picture only; unlike the other four switches, it makes no call to the
// game manager.
void MenuSettings::OnButtonPressed_TapToMove() {
    GDManager::Instance()->tapToMoveEnabled = !GDManager::Instance()->tapToMoveEnabled;
    RefreshLabels();
}

void MenuSettings::OnButtonPressed_WinnableMark() {
    GDManager* gd = GDManager::Instance();
    gd->preferences.winnableMarkEnabled = !gd->preferences.winnableMarkEnabled;
    gd->SavePreferences();
    RefreshLabels();
    if (_gameManager) _gameManager->RefreshWinnableMark();
}

void MenuSettings::OnButtonPressed_RelaxedMode() {
    GDManager* gd = GDManager::Instance();
    gd->preferences.relaxedMode = !gd->preferences.relaxedMode;
    gd->SavePreferences();
    RefreshLabels();
    if (_gameManager) _gameManager->RefreshTopLabels();
}
