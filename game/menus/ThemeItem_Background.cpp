/*
 * Reads the selected background from GDManager, and passes a new choice to the game manager or,
 * without one, stores its name.
 */
#include "game/menus/ThemeItem_Background.h"

#include "game/app/GDManager.h"
#include "game/play/GameManager.h"

const std::string& ThemeItem_Background::SelectedName() const { return GDManager::Instance()->selectedTheme_Background; }

void ThemeItem_Background::Select() {
    if (_gameManager) _gameManager->OnThemeChanged_Background(*theme);
    else GDManager::Instance()->selectedTheme_Background = theme->name;
}
