/*
 * Fills the popup at start with the player's name and a row per entry of
 * GKManager::allLeaderboards, in that order.
 */
#include "game/leaderboards/AllLeaderboards.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/leaderboards/AllLeaderboards_Cell.h"
#include "game/leaderboards/GKManager.h"

void AllLeaderboards::Start() {
    if (player) player->SetText("\u2022 " + GDManager::Instance()->playerName + " \u2022");
    if (!content || !cellTemplate) return;
    for (GKManager::Leaderboard* board : GKManager::allLeaderboards) {
        engine::Node* row = engine::Instantiate(cellTemplate, content);
        // The cell's Start writes the board's name, so it needs the board by then.
        if (auto* cell = row->GetComponent<AllLeaderboards_Cell>()) cell->leaderboard = board;
    }
}
