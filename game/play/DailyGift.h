#pragma once
// The daily-gift popup's component: once the popup has appeared, its label counts up from 0
// to the reward.
#include "engine/core/Component.h"

namespace engine { class Text; }

class DailyGift : public engine::Component {
public:
    static constexpr float COUNT_DELAY = 0.35f;
    static constexpr float COUNT_DURATION = 0.9f;

    engine::Text* rewardAmountLabel = nullptr;

    // Shows `reward` after counting up to it.
    void SetReward(int reward);

private:
    void ShowCount(int value);
};
