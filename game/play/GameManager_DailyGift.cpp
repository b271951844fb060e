// The daily gift: a popup with a random amount of gold once every interval of wall-clock
// time, measured across launches from the date in the saved data.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/Saturating.h"
#include "game/interface/PopUp.h"
#include "game/play/DailyGift.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"

void GameManager::SetupDailyGift() {
    GDManager* gd = GDManager::Instance();
    const std::string saved = gd->lastDailyGiftDateString.value_or("");
    const auto read = saved.empty() ? std::nullopt : engine::Culture::Current().ParseGeneral(saved);
    if (saved.empty()) {
        RestartDailyGiftWait();
    } else if (!read) {
        engine::Log::Info("[GameManager] the daily gift date '" + saved + "' cannot be read; the wait starts now");
        RestartDailyGiftWait();
    } else {
        // A date in the future (the clock was turned back) stays: moving it back to now would
        // pay a gift at every turn of the clock.
        _lastDailyGiftDate = *read;
    }
    _dailyGiftTimeInterval = std::chrono::hours(_scoreManager ? _scoreManager->dailyGiftIntervalInHours : 24);
    _dailyGiftCounterEnabled = true;
}

void GameManager::RestartDailyGiftWait() {
    _lastDailyGiftDate = engine::Clock::Current().LocalNow();
    GDManager::Instance()->lastDailyGiftDateString = engine::Culture::Current().FormatGeneral(_lastDailyGiftDate);
}

// Interval minus elapsed time: with 24 hours set and 20 gone, 4 hours remain. Zero or a negative
// result means the gift is due.
std::chrono::milliseconds GameManager::TimeUntilNextGift() const {
    return _dailyGiftTimeInterval - (engine::Clock::Current().LocalNow() - _lastDailyGiftDate);
}

void GameManager::CheckForDailyGift() {
    if (TimeUntilNextGift().count() <= 0) ShowDailyGift(nullptr);
}

void GameManager::ShowDailyGift(std::function<void()> OnDailyGiftRewarded) {
    if (!_scoreManager) {
        engine::Log::Error("[GameManager Error!] a daily gift without the screen's scoring settings");
        return;
    }
    const auto [from, toExcluded] = _scoreManager->dailyGiftRewardRange;
    const int reward = engine::Random::Range(from, toExcluded);
    PopUp* popup = PopUp::ShowPopup(dailyGiftPopupTemplate);
    if (!popup) return;
    if (auto* gift = popup->GetNode()->GetComponentInChildren<DailyGift>(true)) gift->SetReward(reward);
    else engine::Log::Error("[GameManager Error!] the daily gift popup has no DailyGift");
    popup->OnPopupClosedCallback.Subscribe([this, reward, OnDailyGiftRewarded](PopUp*) {
        // A gift given early (the advert sequencer's) while the clock stands behind the last
        // gift's date keeps that date: it never moves back.
        const std::string saved = GDManager::Instance()->lastDailyGiftDateString.value_or("");
        const auto last = saved.empty() ? std::nullopt : engine::Culture::Current().ParseGeneral(saved);
        if (last && *last > engine::Clock::Current().LocalNow())
            _lastDailyGiftDate = *last;
        else
            RestartDailyGiftWait();
        GSManager::Instance()->PlaySFX(sfxScoreCount);
        GDManager* gd = GDManager::Instance();
        gd->goldAmount = SaturatingAdd(gd->goldAmount, reward);
        if (OnDailyGiftRewarded) OnDailyGiftRewarded();
    });
}
