// The win: play ends when the 52nd card is home; rewards, congratulation, the win animation
// and then the game-over popup.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Text.h"
#include "game/app/AppSettings.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/MyUtil.h"
#include "game/app/Saturating.h"
#include "game/interface/PopUp.h"
#include "game/leaderboards/GKManager.h"
#include "game/play/GameManager.h"
#include "game/publisher/AdManager.h"
#include "game/play/MenuFinished.h"
#include "game/play/ScoreManager.h"

namespace {

constexpr float kCongratulationsStay = 1;

// The percentage of the score in single precision, halves to the even neighbour (the
// default rounding mode): 125 at 10 % pays 12, 135 pays 14.
// Past the range of an int it stops at its end.
int GoldForScore(int percentage, int score) {
    const float gold = (static_cast<float>(percentage) / 100.0f) * static_cast<float>(score);
    const double rounded = std::nearbyint(static_cast<double>(gold));
    return static_cast<int>(std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void GameManager::ShowGameFinishedPopup() {
    _isWon = true;
    _isGameOver = true;
    ResetHint();
    _undoStatesStack.clear();
    _redoMoves.clear();
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    // The clock and the automatic hint stop.
    CancelInvoke();
    EnableTouches(false, true);
    ShowHideAutoCompleteButton(false);

    GDManager* gd = GDManager::Instance();
    isBestScore = _score > gd->bestScore;
    if (isBestScore) gd->bestScore = _score;
    gold = GoldForScore(_scoreManager ? _scoreManager->pointsToGoldPercentage : 0, _score);
    // A deal replayed after its win earns nothing more.
    if (!gd->isRestartedGame) {
        gd->goldAmount = SaturatingAdd(gd->goldAmount, gold);
        gd->totalWins = SaturatingAdd(gd->totalWins, 1);
    }
    RecordPlayedGame(true);
    // Signed-in players who share their results see them on the boards.
    GKManager::Instance()->SubmitGameResult(_score, _time);
    ShowInfoMessage(msg_Congratulations, kCongratulationsStay, nullptr);
    PlayWinAnimation([this] { OpenGameFinishedPopup(); });
    // Restarted, custom and shuffled deals are not curated deals.
    if (isWinningDeal) StartCoroutine(SendWinStatsToZelkGames(_moves, _time));
}

engine::Routine GameManager::SendWinStatsToZelkGames(int m, float s) {
    const std::string& endpoint = AppSettings::Current().win_tracking_url;
    if (endpoint.empty()) co_return;
    // Whole seconds, halves to the even neighbour: 100.5 s is sent as 100, 101.5 s as 102.
    const long seconds = std::lrint(s);
    const std::string url = endpoint + "?id=" + std::to_string(GDManager::Instance()->lastWinningDealIndex) +
                            "&m=" + std::to_string(m) + "&s=" + std::to_string(seconds);
    // A time-out, so an endpoint that never answers does not keep the main loop awake.
    const auto request = engine::WebRequest::Get(url, WIN_TRACKING_TIMEOUT);
    co_await request->Wait();
}

void GameManager::OpenGameFinishedPopup() {
    PopUp* popup = PopUp::ShowPopup(gameFinishedPopupTemplate);
    MenuFinished* menu = popup ? popup->GetNode()->GetComponentInChildren<MenuFinished>(true) : nullptr;
    if (!menu) {
        engine::Log::Error("[GameManager Error!] the game-over popup has no MenuFinished");
        return;
    }
    GDManager* gd = GDManager::Instance();
    menu->gameManager = this;
    if (menu->bestScoreEver) menu->bestScoreEver->SetActive(isBestScore);
    auto write = [](engine::Text* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    write(menu->movesLabel, MyUtil::ConvertIntToStringWithCommas(_moves));
    write(menu->timeLabel, MyUtil::ConvertSecondsToString(_time, MyUtil::TimeFormat::m_ss));
    write(menu->scoreLabel, MyUtil::ConvertIntToStringWithCommas(_score));
    write(menu->topScoreLabel, MyUtil::ConvertIntToStringWithCommas(gd->bestScore));
    write(menu->totalWinsLabel, MyUtil::ConvertIntToStringWithCommas(gd->totalWins));
    write(menu->rewardLabel, MyUtil::ConvertIntToStringWithCommas(gold));
    if (menu->wholeRewardRow) menu->wholeRewardRow->SetActive(!gd->isRestartedGame);
    GSManager::Instance()->PlaySFX(sfxGameWin);
    if (AdManager::instance) AdManager::instance->ShowEndGameInterstitial();
}
