// Score, clock and the three top labels.
#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "game/app/Saturating.h"
#include "game/play/GameInProgress.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"

void GameManager::UpdateScore(int value, bool refreshLabels) {
    _score = std::max(0, SaturatingAdd(_score, value));
    if (refreshLabels)
        RefreshValueLabels();
    else if (scoreLabel)
        scoreLabel->SetText(std::to_string(_score));
}

void GameManager::UpdateTime() {
    _time = std::min(engine::Time::time() - _startTime, GameInProgress::MAX_TIME);
    const bool penalised = _scoreManager && _time - _lastTimeScoreDecreased >= _scoreManager->xSecondsToPass &&
                           _scoreManager->everyXSeconds != 0;
    if (penalised) {
        _lastTimeScoreDecreased = _time;
        UpdateScore(_scoreManager->everyXSeconds, false);
    }
    // The rest of the top labels change only with the deal, a move or relaxed mode.
    ShowClock();
    if (_dailyGiftCounterEnabled) CheckForDailyGift();
    // The clock alone is kept once a second: a write every tick would cost a phone more than
    // a third of a second of play is worth. A score the clock lowered is kept at once, or a
    // kill would give the point back.
    if (penalised || _time - _lastSavedTime >= GAME_CLOCK_SAVE_INTERVAL) SaveGameInProgress();
}

void GameManager::RefreshTopLabels() {
    // The value labels sit in their groups with their captions: the groups hide whole.
    const bool relaxed = GDManager::Instance()->preferences.relaxedMode;
    for (engine::Text* label : {scoreLabel, timeLabel})
        if (label && label->GetNode()->Parent()) label->GetNode()->Parent()->SetActive(!relaxed);
    if (dealLabel) {
        const std::optional<Difficulty> difficulty = DealDifficulty();
        dealLabel->SetText(GDManager::Instance()->dealNumber ? DealName()
                           : difficulty                       ? engine::Tr(Difficulties::Caption(*difficulty))
                                                              : std::string());
    }
    RefreshValueLabels();
}

void GameManager::RefreshValueLabels() {
    if (scoreLabel) scoreLabel->SetText(std::to_string(_score));
    if (moveLabel) moveLabel->SetText(std::to_string(_resumed ? _resumed->moveCounter : std::max(_moves, 0)));
    ShowClock();
}

void GameManager::ShowClock() {
    if (timeLabel) timeLabel->SetText(MyUtil::ConvertSecondsToString(_time, MyUtil::TimeFormat::m_ss));
}
