/*
 * Initializes GDManager once the configuration asset's own base initialization has run.
 */
#include "game/app/GameConfig.h"

#include "game/app/GDManager.h"

void GameConfig::OnInitialized() {
    MySingletonAsset<GameConfig>::OnInitialized();
    GDManager::Instance()->Initialize();
}
