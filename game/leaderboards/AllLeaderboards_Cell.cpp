/*
 * Shows the board's translated name and opens its ranking; the board must be set before Start
 * runs.
 */
#include "game/leaderboards/AllLeaderboards_Cell.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

void AllLeaderboards_Cell::Start() {
    if (cellText && leaderboard) cellText->SetText(engine::Tr(leaderboard->name));
}

void AllLeaderboards_Cell::OnCellClicked() {
    if (leaderboard) GKManager::Instance()->ShowLeaderboard(*leaderboard);
}
