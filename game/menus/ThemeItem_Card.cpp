/*
 * Reads the selected card design from GDManager; a choice goes to the game manager or, without
 * one, is stored by name.
 */
#include "game/menus/ThemeItem_Card.h"

#include "game/app/GDManager.h"
#include "game/play/GameManager.h"

const std::string& ThemeItem_Card::SelectedName() const { return GDManager::Instance()->selectedTheme_Cards; }

void ThemeItem_Card::Select() {
    if (_gameManager) _gameManager->OnThemeChanged_Cards(*theme);
    else GDManager::Instance()->selectedTheme_Cards = theme->name;
}
