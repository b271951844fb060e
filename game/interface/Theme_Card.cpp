/*
 * Supplies the card designs from the game configuration; the owned names are GDManager's own list,
 * returned by reference.
 */
#include "game/interface/Theme_Card.h"

#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"

const std::vector<std::shared_ptr<Theme_Card>>& Theme_Card::Configured() { return GameConfig::Instance()->cardsThemes; }

std::vector<std::string>& Theme_Card::OwnedNames() { return GDManager::Instance()->unlockedThemes_Cards; }
