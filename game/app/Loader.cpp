#include "game/app/Loader.h"

#include "game/app/GameConfig.h"

void Loader::Startup() {
    GameConfig* config = GameConfig::Instance();
    config->Initialize();
}
