// A won game's results on the boards. SubmitScore and SubmitTime already send only a value
// better than the stored one.
#include "engine/platform/KeyValueStore.h"
#include "game/leaderboards/GKManager.h"

bool GKManager::ShareResults() { return engine::KeyValueStore::Shared().GetInt(SHARE_RESULTS_KEY, 1) != 0; }

void GKManager::SetShareResults(bool share) { engine::KeyValueStore::Shared().SetInt(SHARE_RESULTS_KEY, share ? 1 : 0); }

void GKManager::SubmitGameResult(int score, float seconds) {
    if (!Configured() || !Authenticated() || !ShareResults()) return;
    SubmitScore(score, leaderboard_Scores);
    SubmitTime(seconds, leaderboard_BestTimes);
}
