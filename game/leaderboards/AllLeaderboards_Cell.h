#pragma once
// One row of the list of boards: a button showing the board's name.
#include "engine/core/Component.h"
#include "game/leaderboards/GKManager.h"

namespace engine { class Text; }

class AllLeaderboards_Cell : public engine::Component {
public:
    GKManager::Leaderboard* leaderboard = nullptr;
    engine::Text* cellText = nullptr;

    void OnCellClicked();

protected:
    void Start() override;
};
