#include "game/leaderboards/SingleLeaderboard.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/interface/Alert.h"
#include "game/interface/PopUp.h"
#include "game/interface/WaitingCircle.h"
#include "game/leaderboards/SingleLeaderboard_Cell.h"

void SingleLeaderboard::Start() {
    if (previousButton) previousButton->onClick.Subscribe([this] { ShowPage(_page - 1); });
    if (nextButton) nextButton->onClick.Subscribe([this] { ShowPage(_page + 1); });
    ShowPage(0);
    if (!leaderboard) return;
    if (title) title->SetText(engine::Tr(leaderboard->name));
    WaitingCircle::Show(WaitingCircle::ShowDuration(), WaitingCircle::CircleRotationDuration(), true);
    GKManager* client = GKManager::Instance();
    auto node = GetNode()->Weak();  // the request outlives a popup closed meanwhile
    client->StartCoroutine(client->GetScoresFromWeb(*leaderboard, [this, node](const GKManager::WebResponse& r) {
        if (node.expired()) {
            WaitingCircle::Hide(0);
            return;
        }
        ShowScores(r);
    }));
}

// Reads the board's type, so leaderboard must be set. The type decides which field counts: score
// for Integers, seconds for ElapsedTime.
bool SingleLeaderboard::Shown(const GKManager::Score& s) const {
    if (MyDef::ldb_showZeroScores()) return true;
    return leaderboard->type == GKManager::LeaderboardType::Integers ? s.score > 0 : s.Seconds() > 0;
}

// A list whose entries are all hidden counts as empty, so the player gets the empty row and not a
// blank panel.
bool SingleLeaderboard::IsScoreListEmpty(const std::vector<GKManager::Score>& scoresList) const {
    if (scoresList.empty()) return true;
    if (MyDef::ldb_showZeroScores()) return false;
    for (const auto& s : scoresList)
        if (Shown(s)) return false;
    return true;
}

void SingleLeaderboard::ShowScores(const GKManager::WebResponse& response) {
    WaitingCircle::Hide(0);
    if (response.error) {
        auto node = GetNode()->Weak();
        Alert::ShowAlert(engine::Tr("Error!"), engine::Tr(MyDef::ldb_connectionErrorMessage), false, 0, false, [this, node](PopUp::PressedButtonID) {
            if (node.expired()) return;
            if (auto* popup = GetComponent<PopUp>(); popup && !popup->PopupHiddingStarted()) popup->ClosePopup();
        });
        return;
    }
    const std::vector<GKManager::Score>& scores = *response.scoresList;
    if (IsScoreListEmpty(scores)) {
        if (emptyCellTemplate) engine::Instantiate(emptyCellTemplate, content);
        return;
    }
    int n = 0;
    for (const auto& s : scores) {
        if (!Shown(s)) continue;
        ++n;
        engine::Node* row = engine::Instantiate(cellTemplate, content);
        if (auto* cell = row->GetComponent<SingleLeaderboard_Cell>()) {
            cell->position->SetText(std::to_string(n) + ".");
            cell->player->SetText(s.playerName);
            cell->score->SetText(leaderboard->type == GKManager::LeaderboardType::Integers
                                     ? MyUtil::ConvertIntToStringWithCommas(s.score)
                                     : MyUtil::ConvertSecondsToString(s.Seconds(), leaderboard->timeFormat));
            if (s.playerName == GDManager::Instance()->playerName) cell->backgroundFrame->SetColor(OWN_ROW_COLOR);
        }
        if (n >= MyDef::ldb_limitToTopScores) break;
    }
    ShowPage(0);
}

// Rounds up: 23 rows at 10 a page give (23 + 9) / 10 = 3, and 20 rows give 2. The result is at
// least 1, even for no rows, which keeps the upper bound of ShowPage's clamp from falling below 0.
int SingleLeaderboard::PageCount() const {
    if (rowsPerPage <= 0 || !content) return 1;
    return std::max<int>(1, (static_cast<int>(content->ChildCount()) + rowsPerPage - 1) / rowsPerPage);
}

void SingleLeaderboard::ShowPage(int page) {
    // At 3 pages, asking for page 3 gives 2 and asking for -1 gives 0. Row 23 then belongs to page
    // 23 / 10 = 2.
    _page = std::clamp(page, 0, PageCount() - 1);
    if (content && rowsPerPage > 0)
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            content->GetChild(i)->SetActive(static_cast<int>(i) / rowsPerPage == _page);
    if (previousButton) previousButton->GetNode()->SetActive(PageCount() > 1);
    if (nextButton) nextButton->GetNode()->SetActive(PageCount() > 1);
    if (previousButton) previousButton->SetInteractable(_page > 0);
    if (nextButton) nextButton->SetInteractable(_page < PageCount() - 1);
}
