/*
 * Tells ThemeBase where backgrounds live: the configured list in GameConfig, and the player's
 * owned names in GDManager, returned by reference so that unlocking changes them directly.
 */
#include "game/app/Theme_Background.h"

#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"

const std::vector<std::shared_ptr<Theme_Background>>& Theme_Background::Configured() {
    return GameConfig::Instance()->backgroundThemes;
}

std::vector<std::string>& Theme_Background::OwnedNames() { return GDManager::Instance()->unlockedThemes_Backgrounds; }
