/*
 * Builds a popup that lists eight figures from the player's record above a bar chart of recent
 * scores, with a row of choices that narrows both to one difficulty. Template lays out the parts
 * from the top of the body downwards and keeps the labels and bars that will change in a shared
 * View. View::Show then reads the record from GDManager, writes the figures and hands the matching
 * games to ShowChart, once while the popup is built and again after each choice. A choice only
 * changes existing widgets and creates no nodes.
 */
#include "game/screens/StatisticsPopup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "game/cards/Difficulty.h"
#include "game/interface/PopUp.h"
#include "game/interface/SegmentedChoice.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 kPanel{960, 1680};
constexpr Vec2 kChart{860, 300};
constexpr float kChartPadding = 24;
constexpr float kBarGap = 8;
constexpr float kLowestBar = 6;  // a game that scored nothing still shows
constexpr engine::Color kLostBar{0.62f, 0.66f, 0.70f, 1};
constexpr const char* kNone = "-";
constexpr int kRows = 8;

// What the popup shows for the difficulty picked in it (none: every game).
struct View {
    // Filled by index in Template, in the same order as the texts in Show.
    std::array<engine::Text*, kRows> values{};
    std::array<Node*, Statistics::RECENT_GAMES> bars{};
    Node* empty = nullptr;

    // All the pointers in the view must be set before this runs, since neither this method nor
    // ShowChart checks them.
    void Show(const std::optional<Difficulty>& difficulty) const {
        const Statistics& record = GDManager::Instance()->GameStatistics();
        // Recent games carry their difficulty as this key, so one key selects both the totals and
        // the bars. Without a difficulty it is not used.
        const std::string key = difficulty ? std::string(Difficulties::Key(*difficulty)) : std::string();
        const Statistics::Totals totals = difficulty ? record.ForDifficulty(key) : record.Overall();
        // Text i goes to label i, so this order must match the rows in Template. The win rate is a
        // fraction rounded to a whole percent: 0.456 reads 46%. The last two values are optional
        // and read as a dash when absent.
        const std::string texts[kRows] = {
            MyUtil::ConvertIntToStringWithCommas(totals.played),
            MyUtil::ConvertIntToStringWithCommas(totals.won),
            std::to_string(static_cast<int>(std::lround(100 * totals.WinRate()))) + "%",
            MyUtil::ConvertIntToStringWithCommas(totals.currentStreak),
            MyUtil::ConvertIntToStringWithCommas(totals.longestStreak),
            MyUtil::ConvertIntToStringWithCommas(totals.bestScore),
            totals.fastestWin ? MyUtil::ConvertSecondsToString(*totals.fastestWin, MyUtil::TimeFormat::m_ss) : kNone,
            totals.fewestMoves ? MyUtil::ConvertIntToStringWithCommas(*totals.fewestMoves) : kNone,
        };
        for (int i = 0; i < kRows; ++i) values[i]->SetText(texts[i]);
        // A difficulty is picked out of the recent games of all kinds, so its chart can have fewer
        // bars than the one for every game, or none.
        std::vector<const Statistics::Game*> games;
        for (const Statistics::Game& game : record.RecentGames())
            if (!difficulty || game.difficulty == key) games.push_back(&game);
        ShowChart(games);
    }

    // One bar per recent game, oldest on the left, scaled to the best of them.
    void ShowChart(const std::vector<const Statistics::Game*>& games) const {
        empty->SetActive(games.empty());
        // Starting at 1 keeps the division below defined when there are no games or none scored
        // above zero.
        int highest = 1;
        for (const Statistics::Game* game : games) highest = std::max(highest, game->score);
        // The slot width comes from the largest number of bars, not from the games at hand, so
        // bars keep their width and a short list fills the chart from the left.
        const float slot = (kChart.x - 2 * kChartPadding) / static_cast<float>(Statistics::RECENT_GAMES);
        const float tallest = kChart.y - 2 * kChartPadding;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i]->SetActive(i < games.size());
            if (i >= games.size()) continue;
            // The tallest bar gets 300 - 2 * 24 = 252 units. With a best score of 500, a game of
            // 250 gets 126, and a game of 5 would get 2.52 and is raised to 6. A negative score
            // counts as zero.
            const float height = std::max(kLowestBar, tallest * static_cast<float>(std::max(games[i]->score, 0)) /
                                                          static_cast<float>(highest));
            bars[i]->SetSizeDelta({slot - kBarGap, height});
            bars[i]->SetAnchoredPosition({kChartPadding + slot * (static_cast<float>(i) + 0.5f), kChartPadding + height / 2});
            bars[i]->GetComponent<engine::Image>()->SetColor(games[i]->won ? Palette::kGold : kLostBar);
        }
    }
};

}  // namespace

engine::Template StatisticsPopup::Template() {
    return {"Statistics", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "Statistics", kPanel, N_("Statistics"), true);
                frame.popup->_touchOutsideToRemove = true;
                // Shared because the filter's handler still needs it after this function returns.
                // The view only borrows its nodes, which belong to the popup's tree.
                auto view = std::make_shared<View>();
                // Positions in the body count from its middle with y upwards, so this is its upper
                // edge and the layout subtracts from it.
                const float top = frame.body->Size().y / 2;

                // Every game, or the games of one difficulty.
                std::vector<std::string> captions{N_("All")};
                // The captions follow the order of Difficulties::ALL after the entry for every
                // game; the handler below relies on that to turn an index into a difficulty.
                for (Difficulty difficulty : Difficulties::ALL) captions.emplace_back(Difficulties::Caption(difficulty));
                SegmentedChoice* filter = PopupBuilder::AddSegmentedChoice(frame.body, "Difficulty", {0, top - 20 - 55},
                                                                          {kChart.x, 110}, captions, Palette::kButtonSize - 22);

                const char* const rows[kRows][2] = {
                    {"Played", N_("Games played")},   {"Won", N_("Games won")},
                    {"WinRate", N_("Win rate")},      {"CurrentStreak", N_("Current streak")},
                    {"LongestStreak", N_("Longest streak")}, {"BestScore", N_("Best score")},
                    {"FastestWin", N_("Fastest win")}, {"FewestMoves", N_("Fewest moves")},
                };
                // Leaves the margin of 20, the filter's height of 110 and a gap of 30.
                const float statsTop = top - 20 - 110 - 30;
                const float statsHeight = kRows * PopupBuilder::kStatRowSize.y + (kRows - 1) * PopupBuilder::kStatRowGap;
                Node* stats = Authoring::Place(frame.body, "Stats", {0.5f, 0.5f}, {0, statsTop - statsHeight / 2},
                                               {PopupBuilder::kStatRowSize.x, statsHeight});
                for (int i = 0; i < kRows; ++i)
                    view->values[i] = PopupBuilder::AddStatRow(stats, rows[i][0], i, rows[i][1], Palette::kTitle);

                const float chartTop = statsTop - statsHeight - 30;
                PopupBuilder::AddLabel(frame.body, "ChartTitle", {0, chartTop - 30}, {kChart.x, 60}, N_("Last games' scores"),
                                       Palette::kBodySize, Palette::kTitle, true);
                Node* chart =
                    PopupBuilder::AddBand(frame.body, "Chart", {0, chartTop - 70 - kChart.y / 2}, kChart, Palette::kRow);
                view->empty = PopupBuilder::AddLabel(chart, "Empty", {0, 0}, {kChart.x - 40, kChart.y}, N_("No games played yet"),
                                                     Palette::kBodySize, Palette::kBody)
                                  ->GetNode();
                for (std::size_t i = 0; i < view->bars.size(); ++i) {
                    // Anchored to the chart's corner, from which ShowChart measures; it also sets
                    // the real size, position and colour.
                    view->bars[i] = Authoring::Place(chart, "Bar" + std::to_string(i), {0, 0}, {0, 0}, {0, 0});
                    Authoring::AddImage(view->bars[i], nullptr, kLostBar, false);
                }

                // Comes after the labels and bars exist, because Show writes to all of them.
                view->Show(std::nullopt);
                // Index 0 stands for every game, so index 1 means the first entry of ALL.
                filter->onChosen.Subscribe([view](int index) {
                    view->Show(index == 0 ? std::nullopt
                                          : std::optional(Difficulties::ALL[static_cast<std::size_t>(index - 1)]));
                });
                return frame.root;
            }};
}
