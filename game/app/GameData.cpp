/*
 * Fills a new record with the default unlocked themes and selects the first configured theme of
 * each kind; an empty list leaves its selection empty.
 */
#include "game/app/GameData.h"

#include "game/app/GameConfig.h"

GameData::GameData()
    : unlockedThemes_Backgrounds(Theme_Background::DefaultUnlocked()),
      unlockedThemes_Cards(Theme_Card::DefaultUnlocked()) {
    const GameConfig* config = GameConfig::Instance();
    if (!config->backgroundThemes.empty()) selectedTheme_Background = config->backgroundThemes.front()->name;
    if (!config->cardsThemes.empty()) selectedTheme_Cards = config->cardsThemes.front()->name;
}
