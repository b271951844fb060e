#pragma once
// Shows the player's gold and total wins, following them while the screen is open (a gift or
// a reset changes them under it).
#include "engine/core/Component.h"

namespace engine { class Text; }

class PlayerStatsLabels : public engine::Component {
public:
    engine::Text* goldLabel = nullptr;
    engine::Text* winsLabel = nullptr;

protected:
    void LateUpdate() override;
};
