/*
 * Fills the reward label through a tween from 0 to the reward, each step rounded to a whole number
 * and written with commas.
 */
#include "game/play/DailyGift.h"

#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/app/MyUtil.h"

void DailyGift::SetReward(int reward) {
    ShowCount(reward);
    // A reward of 0 or less is not counted up to; the text just set stays.
    if (!rewardAmountLabel || reward <= 0) return;
    // Real time: the gift popup pauses the game.
    engine::To<float>([] { return 0.0f; }, [this](float v) { ShowCount(static_cast<int>(std::lround(v))); },
                      static_cast<float>(reward), COUNT_DURATION)
        ->SetDelay(COUNT_DELAY)
        ->SetEase(engine::Ease::OutCubic)
        ->SetUpdate(true)
        ->SetTarget(static_cast<const engine::Component*>(this));
    // The tween takes its first step only after COUNT_DELAY; without this the label would show the
    // full reward until then.
    ShowCount(0);
}

void DailyGift::ShowCount(int value) {
    if (rewardAmountLabel) rewardAmountLabel->SetText(MyUtil::ConvertIntToStringWithCommas(value));
}
