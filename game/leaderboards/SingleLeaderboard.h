#pragma once
// One board's ranking: read from the service (or its cache) when the popup opens, best first,
// entries of value 0 left out, at most the top 100, the player's own row tinted. The rows are
// shown a page at a time when they would not fit the panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/leaderboards/GKManager.h"

namespace engine { class Button; class Node; class Text; }

class SingleLeaderboard : public engine::Component {
public:
    static constexpr engine::Color OWN_ROW_COLOR{222 / 255.f, 1, 219 / 255.f, 1};

    engine::Text* title = nullptr;
    engine::Node* content = nullptr;
    engine::Template cellTemplate;        // a row carrying a SingleLeaderboard_Cell
    engine::Template emptyCellTemplate;   // the one row of a board with nothing to list
    GKManager::Leaderboard* leaderboard = nullptr;
    int rowsPerPage = 0;  // 0: every row at once
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;

    void ShowScores(const GKManager::WebResponse& response);
    bool IsScoreListEmpty(const std::vector<GKManager::Score>& scoresList) const;
    // Shows the rows of page `page` (from 0, clamped) and only those.
    void ShowPage(int page);
    int Page() const { return _page; }

protected:
    void Start() override;

private:
    bool Shown(const GKManager::Score& score) const;
    int PageCount() const;

    int _page = 0;
};
