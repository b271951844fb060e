// The win: play ends when the 52nd card is home.
#include "engine/tween/TweenRegistry.h"
#include "game/leaderboards/GKManager.h"
#include "game/play/GameManager.h"

void GameManager::ShowGameFinishedPopup() {
    _isGameOver = true;
    _hintCard = nullptr;
    _undoStatesStack = {};
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    // The clock and the automatic hint stop.
    CancelInvoke();
    EnableTouches(false, true);
    ShowHideAutoCompleteButton(false);
    GKManager::Instance()->SubmitGameResult(_score, _time);
}
