/*
 * Holds the numbers the game screen scores by; penalties are negative because they are added to
 * the score.
 */
#pragma once
// The game screen's scoring, gold and daily-gift settings.
#include <utility>

#include "engine/core/Component.h"

class ScoreManager : public engine::Component {
public:
    int cardSentToFoundation = 10;
    int cancelMove = -1;
    int hint = -1;
    int everyMoveExceptFoundation = -1;
    int pointsToGoldPercentage = 10;
    // Added each time xSecondsToPass seconds have gone by; 0 turns the clock penalty off.
    int everyXSeconds = -1;
    float xSecondsToPass = 10.0f;
    bool enableDailyGiftCounter = false;
    int dailyGiftIntervalInHours = 24;
    std::pair<int, int> dailyGiftRewardRange{50, 150};
};
