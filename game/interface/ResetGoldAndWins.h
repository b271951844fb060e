#pragma once
// A development aid: a press sets gold and wins to 0 and puts the themes back to the first
// ones with only the free ones unlocked. Outside development mode (every shipped build) it
// removes its own node when it starts, so the player never sees it.
#include "engine/core/Component.h"

class ResetGoldAndWins : public engine::Component {
public:
    void OnButtonPressed_Reset();

protected:
    void Start() override;
};
