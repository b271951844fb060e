// The daily gift's popup is not built yet: the gift closes at once, so what waits for it (the
// opening interstitial) still comes.
#include "game/play/GameManager.h"

void GameManager::ShowDailyGift(std::function<void()> onClosed) {
    if (onClosed) onClosed();
}
