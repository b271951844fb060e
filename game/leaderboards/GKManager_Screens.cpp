// The leaderboard popups, opened from their templates in the configuration.
#include "game/app/GameConfig.h"
#include "engine/platform/Localization.h"
#include "game/interface/Alert.h"
#include "game/interface/PopUp.h"
#include "game/leaderboards/GKManager.h"
#include "game/leaderboards/SingleLeaderboard.h"

bool GKManager::ExplainWhenNotConfigured() {
    if (Configured()) return false;
    Alert::ShowAlert(engine::Tr("Leaderboards"), engine::Tr("Online leaderboards are not set up\nin this copy of the game."), false, 0, false,
                     nullptr);
    return true;
}

void GKManager::AuthenticatePlayer() {
    if (ExplainWhenNotConfigured()) return;
    PopUp::ShowPopup(GameConfig::Instance()->playernameTemplate);
}

void GKManager::ShowAllLeaderboards() {
    if (ExplainWhenNotConfigured()) return;
    if (!Authenticated()) {
        AuthenticatePlayer();
        return;
    }
    // A list of one board would be a needless step, so that board opens directly. With two boards
    // the list popup is shown.
    if (allLeaderboards.size() == 1) {
        ShowLeaderboard(*allLeaderboards[0]);
        return;
    }
    PopUp::ShowPopup(GameConfig::Instance()->allLeaderboardsTemplate);
}

void GKManager::ShowLeaderboard(Leaderboard& leaderboard) {
    if (ExplainWhenNotConfigured()) return;
    if (!Authenticated()) {
        AuthenticatePlayer();
        return;
    }
    PopUp* popup = PopUp::ShowPopup(GameConfig::Instance()->singleLeaderboardTemplate);
    if (!popup) return;
    // SingleLeaderboard::Start reads this pointer and asks for no scores while it is null, so it
    // must be set before Start runs. The board is not copied and must outlive the popup.
    if (auto* board = popup->GetComponent<SingleLeaderboard>()) board->leaderboard = &leaderboard;
}
