#include "game/screens/StatisticsPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "game/interface/PopUp.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 kPanel{960, 1540};
constexpr Vec2 kChart{860, 300};
constexpr float kChartPadding = 24;
constexpr float kBarGap = 8;
constexpr float kLowestBar = 6;  // a game that scored nothing still shows
constexpr engine::Color kLostBar{0.62f, 0.66f, 0.70f, 1};
constexpr const char* kNone = "-";

// One bar per recent game, oldest on the left, scaled to the best of them.
void AddChart(Node* chart, const std::deque<Statistics::Game>& games) {
    if (games.empty()) {
        PopupBuilder::AddLabel(chart, "Empty", {0, 0}, {kChart.x - 40, kChart.y}, "No games played yet",
                               Palette::kBodySize, Palette::kBody);
        return;
    }
    int highest = 1;
    for (const Statistics::Game& game : games) highest = std::max(highest, game.score);
    const float slot = (kChart.x - 2 * kChartPadding) / static_cast<float>(Statistics::RECENT_GAMES);
    const float tallest = kChart.y - 2 * kChartPadding;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const float height =
            std::max(kLowestBar, tallest * static_cast<float>(std::max(games[i].score, 0)) / static_cast<float>(highest));
        Node* bar = Authoring::Place(chart, "Bar" + std::to_string(i), {0, 0},
                                     {kChartPadding + slot * (static_cast<float>(i) + 0.5f), kChartPadding + height / 2},
                                     {slot - kBarGap, height});
        Authoring::AddImage(bar, nullptr, games[i].won ? Palette::kGold : kLostBar, false);
    }
}

}  // namespace

engine::Template StatisticsPopup::Template() {
    return {"Statistics", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "Statistics", kPanel, "Statistics", true);
                frame.popup->_touchOutsideToRemove = true;
                const Statistics& record = GDManager::Instance()->GameStatistics();
                const Statistics::Totals& totals = record.Overall();

                struct Row {
                    const char* name;
                    const char* caption;
                    std::string value;
                };
                const Row rows[] = {
                    {"Played", "Games played", std::to_string(totals.played)},
                    {"Won", "Games won", std::to_string(totals.won)},
                    {"WinRate", "Win rate", std::to_string(static_cast<int>(std::lround(100 * totals.WinRate()))) + "%"},
                    {"CurrentStreak", "Current streak", std::to_string(totals.currentStreak)},
                    {"LongestStreak", "Longest streak", std::to_string(totals.longestStreak)},
                    {"BestScore", "Best score", std::to_string(totals.bestScore)},
                    {"FastestWin", "Fastest win",
                     totals.fastestWin ? MyUtil::ConvertSecondsToString(*totals.fastestWin, MyUtil::TimeFormat::m_ss)
                                       : kNone},
                    {"FewestMoves", "Fewest moves", totals.fewestMoves ? std::to_string(*totals.fewestMoves) : kNone},
                };
                constexpr int kRows = static_cast<int>(std::size(rows));
                const float top = frame.body->Size().y / 2;
                const float statsHeight = kRows * PopupBuilder::kStatRowSize.y + (kRows - 1) * PopupBuilder::kStatRowGap;
                Node* stats = Authoring::Place(frame.body, "Stats", {0.5f, 0.5f}, {0, top - 20 - statsHeight / 2},
                                               {PopupBuilder::kStatRowSize.x, statsHeight});
                for (int i = 0; i < kRows; ++i)
                    PopupBuilder::AddStatRow(stats, rows[i].name, i, rows[i].caption, Palette::kTitle)
                        ->SetText(rows[i].value);

                const float chartTop = top - 20 - statsHeight - 30;
                PopupBuilder::AddLabel(frame.body, "ChartTitle", {0, chartTop - 30}, {kChart.x, 60}, "Last games' scores",
                                       Palette::kBodySize, Palette::kTitle, true);
                AddChart(PopupBuilder::AddBand(frame.body, "Chart", {0, chartTop - 70 - kChart.y / 2}, kChart, Palette::kRow),
                         record.RecentGames());
                return frame.root;
            }};
}
