#include "game/app/Loader.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameConfig.h"
#include "game/app/Languages.h"

void Loader::Startup() {
    // Every control a finger presses is at least 48 dp (Android's guideline) on a phone 360 dp
    // wide, across which the screens show their design width.
    engine::Button::minimumTouchSize = 48.0f * engine::Canvas::kDesignResolution.x / 360.0f;
    // Before the game-data service applies the saved language.
    Languages::LoadTranslations();
    GameConfig* config = GameConfig::Instance();
    config->Initialize();
}
