#pragma once
// The popups that hand out rewards: the game-over popup with its statistics and the daily
// gift.
#include "engine/core/Template.h"

namespace RewardPopups {
engine::Template GameFinished();
engine::Template DailyGift();
}  // namespace RewardPopups
