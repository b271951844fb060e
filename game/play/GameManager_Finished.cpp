// The win: play ends when the 52nd card is home.
#include "engine/tween/TweenRegistry.h"
#include "game/play/GameManager.h"
#include "game/publisher/AdManager.h"

void GameManager::ShowGameFinishedPopup() {
    _isGameOver = true;
    ResetHint();
    _undoStatesStack.clear();
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    // The clock and the automatic hint stop.
    CancelInvoke();
    EnableTouches(false, true);
    ShowHideAutoCompleteButton(false);
    if (AdManager::instance) AdManager::instance->ShowEndGameInterstitial();
}
