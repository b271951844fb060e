#include "game/app/Loader.h"

#include "game/app/GameConfig.h"
#include "game/app/Languages.h"

void Loader::Startup() {
    // Before the game-data service applies the saved language.
    Languages::LoadTranslations();
    GameConfig* config = GameConfig::Instance();
    config->Initialize();
}
