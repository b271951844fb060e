// The win: what it records (best score, gold, wins, a restarted deal earning nothing), and
// the game-over popup that opens when the dance ends: its figures, badge, reward row, the
// rows fading in one by one on real time, the confetti behind its writing, the window closing
// up round what it does not show, and the buttons.
#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/MenuFinished.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Brings a game to one card short of a win, plays that card, and checks the figures recorded and
// the popup that follows. WinWith starts a screen, lays the position and taps the last King home;
// the tests then advance time until OpenedMenu finds the popup, and read its labels, nodes and
// layout. GDManager is a single shared instance, so best score, gold and wins carry over from one
// WinWith to the next within a test, and starting values must be set before the win.
class GameFinished : public GameTestFixture {
protected:
    // Wins the game with `finalScore` (the King's landing included) after `restarted`.
    void WinWith(int finalScore, bool restarted = false) {
        GDManager::Instance()->isRestartedGame = restarted;
        StartGameScreen();
        // Only the King of hearts is still out: three suits are complete and hearts end at the
        // Queen, so a single tap wins.
        SetPosition({"KH"}, {},
                    {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
                     "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"});
        // UpdateScore adds to the score, so this tops it up to 10 below the target and the King's
        // landing brings the rest: for 125 from a score of 0 it adds 115.
        Game().UpdateScore(finalScore - 10 - Game().Score(), false);
        TapCard("KH");
        Advance(0.3f);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Game().IsWon());
        ASSERT_EQ(Game().Score(), finalScore);
    }
    // Returns null while no open popup holds the menu, which the tests also use to show that it
    // has not opened yet.
    MenuFinished* OpenedMenu() {
        for (PopUp* p : PopUp::OpenPopups())
            if (auto* menu = p->GetNode()->GetComponentInChildren<MenuFinished>(true)) return menu;
        return nullptr;
    }
    // A label that is not set yields a text that fails the comparison instead of a crash.
    static std::string Label(const engine::Text* t) { return t ? t->text() : "(none)"; }
    // Joins the card names in deck order, so two deals compare equal only if their order matches
    // too.
    static std::string DealtDeck() {
        std::string names;
        for (const Card& c : GDManager::Instance()->currentDeck) names += c.ToString() + " ";
        return names;
    }
};

TEST_F(GameFinished, GoldIsTheScoresPercentageRoundedHalfToEvenAndWinsAreCounted) {
    const struct {
        int score, gold;
    } cases[] = {{125, 12}, {135, 14}, {14, 1}, {15, 2}, {999, 100}};
    int gold = 0, wins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // The scores do not keep rising (14 follows 135), so the best score is cleared for each
        // win to count as a new best.
        GDManager::Instance()->bestScore = 0;
        WinWith(c.score);
        gold += c.gold;
        ++wins;
        EXPECT_EQ(Game().gold, c.gold);
        EXPECT_EQ(GDManager::Instance()->goldAmount, gold);
        EXPECT_EQ(GDManager::Instance()->totalWins, wins);
        EXPECT_TRUE(Game().isBestScore);
    }
}

// Gold and wins saved at the top of their range, and a score there: the win's points, gold and
// count stop at the top instead of wrapping.
TEST_F(GameFinished, GoldWinsAndScoreStopAtTheTopOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    GDManager* gd = GDManager::Instance();
    // Leaves room for only nine more gold, far less than a score at the top earns; the win count
    // has no room at all.
    gd->goldAmount = kTop - 9;
    gd->totalWins = kTop;
    StartGameScreen();
    SetPosition({"KH"}, {},
                {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
                 "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"});
    // The score is already at the top before the King lands, so its points would go past the
    // range.
    Game().UpdateScore(kTop, false);
    TapCard("KH");
    Advance(0.3f);
    ASSERT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().Score(), kTop) << "the King's points";
    EXPECT_EQ(gd->bestScore, kTop);
    EXPECT_EQ(gd->goldAmount, kTop);
    EXPECT_EQ(gd->totalWins, kTop);
}

TEST_F(GameFinished, TheBestScoreRisesOnlyWhenBeatenAndARestartedDealEarnsNothing) {
    GDManager* gd = GDManager::Instance();
    gd->bestScore = 300;
    gd->goldAmount = 50;
    gd->totalWins = 4;
    // A score of 300 earns 30 gold, taking 50 to 80, and the fourth win becomes the fifth.
    WinWith(300);
    EXPECT_FALSE(Game().isBestScore) << "equal is not better";
    EXPECT_EQ(gd->bestScore, 300);
    EXPECT_EQ(gd->goldAmount, 80);
    EXPECT_EQ(gd->totalWins, 5);

    WinWith(420, true);
    EXPECT_TRUE(Game().isBestScore) << "a restarted game still sets the best score";
    EXPECT_EQ(gd->bestScore, 420);
    // The game's own gold is still worked out for a restarted deal; it is the saved total that
    // stays as it was.
    EXPECT_EQ(Game().gold, 42);
    EXPECT_EQ(gd->goldAmount, 80) << "no gold for a restarted deal";
    EXPECT_EQ(gd->totalWins, 5) << "no win for a restarted deal";
}

TEST_F(GameFinished, TheGameOverPopupOpensWhenTheDanceEndsWithTheGamesFigures) {
    GDManager::Instance()->bestScore = 100;
    WinWith(257);
    // WinWith has already used 0.3 s, so the popup must open between about 14.3 and 15.5 s after
    // the tap.
    Advance(14);
    EXPECT_EQ(OpenedMenu(), nullptr) << "the dance first";
    Advance(1.2f);
    MenuFinished* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Label(menu->scoreLabel), "257");
    EXPECT_EQ(Label(menu->movesLabel), std::to_string(Game().Moves()));
    EXPECT_EQ(Label(menu->timeLabel), "0:00");
    EXPECT_EQ(Label(menu->topScoreLabel), "257");
    EXPECT_EQ(Label(menu->totalWinsLabel), "1");
    // 25.7 rounded to the nearest whole number.
    EXPECT_EQ(Label(menu->rewardLabel), "26");
    EXPECT_TRUE(menu->bestScoreEver->ActiveSelf());
    EXPECT_TRUE(menu->wholeRewardRow->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the cards dance on behind it";
    Tick();
    EXPECT_TRUE(menu->particles->IsPlaying());
    EXPECT_EQ(menu->particlesImage->Size().x, menu->particlesImage->Size().y);
    EXPECT_GE(menu->particlesImage->Size().y, 2048) << "a square as high as the canvas";
    EXPECT_EQ(menu->mainMenuButton->ActiveSelf(),
              engine->Scenes().IsRegistered(MenuFinished::MAIN_MENU_SCENE)) << "no button to a screen the app lacks";
}

TEST_F(GameFinished, ARestartedDealHidesTheRewardRowAndAnUnbeatenScoreTheBadge) {
    // Two separate causes: 900 stays unbeaten by 250, which hides the badge, and the restart hides
    // the reward row.
    GDManager::Instance()->bestScore = 900;
    WinWith(250, true);
    Advance(15.2f);
    MenuFinished* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->bestScoreEver->ActiveSelf());
    EXPECT_FALSE(menu->wholeRewardRow->ActiveSelf());
    EXPECT_EQ(Label(menu->topScoreLabel), "900");
}

// The open window as a player sees it: the margin from its top edge to the first thing shown,
// the gap from the last row to the buttons and the margin under the last button.
struct FinishedLayout {
    // Distances between world edges, except height, which is the panel's whole height. Measure
    // fills them by position, so their order matters.
    float topMargin = 0, rowsToButtons = 0, bottomMargin = 0, height = 0;
};
FinishedLayout Measure(const MenuFinished& menu) {
    const engine::Node* panel = menu.GetNode()->Find("Content/Panel");
    const engine::Node* body = panel->Find("Body");
    const engine::Node* stats = menu.statsContainer;
    // The y of a WorldRect is its lower edge, so the upper edge is y plus height.
    auto top = [](const engine::Node* n) { return n->WorldRect().y + n->WorldRect().height; };
    auto bottom = [](const engine::Node* n) { return n->WorldRect().y; };
    const engine::Node* first = menu.bestScoreEver->ActiveSelf() ? menu.bestScoreEver : stats->GetChild(0);
    const engine::Node* lastRow = nullptr;
    // Keeps the last active row, so a hidden one does not count. At least one row, and below one
    // button, must be active, since both results are dereferenced.
    for (const auto& row : stats->Children())
        if (row->ActiveSelf()) lastRow = row.get();
    const engine::Node* lastButton = nullptr;
    for (const char* name : {"NewGame", "PlayAgain", "MainMenu"})
        if (body->Find(name)->ActiveSelf()) lastButton = body->Find(name);
    return {top(panel) - top(first), bottom(lastRow) - top(body->Find("NewGame")), bottom(lastButton) - bottom(panel),
            panel->WorldRect().height};
}

TEST_F(GameFinished, TheWindowClosesUpRoundAHiddenBadgeAndRewardRow) {
    GDManager::Instance()->bestScore = 0;
    WinWith(250);
    // Both windows are measured after the same wait, so the two layouts are compared at the same
    // stage.
    Advance(16.5f);
    ASSERT_NE(OpenedMenu(), nullptr);
    ASSERT_TRUE(OpenedMenu()->bestScoreEver->ActiveSelf());
    const FinishedLayout full = Measure(*OpenedMenu());

    // 200 stays under the 250 that the first win stored as best score, so badge and reward row are
    // both hidden.
    WinWith(200, true);  // a restarted deal, the best score not beaten
    Advance(16.5f);
    ASSERT_NE(OpenedMenu(), nullptr);
    ASSERT_FALSE(OpenedMenu()->bestScoreEver->ActiveSelf());
    ASSERT_FALSE(OpenedMenu()->wholeRewardRow->ActiveSelf());
    const FinishedLayout closed = Measure(*OpenedMenu());
    EXPECT_NEAR(closed.topMargin, full.topMargin, 1) << "the rows start where the badge would";
    EXPECT_NEAR(closed.rowsToButtons, full.rowsToButtons, 1) << "no gap where the reward row would be";
    EXPECT_NEAR(closed.bottomMargin, full.bottomMargin, 1);
    EXPECT_LT(closed.height, full.height - 200);
}

// Drawn depth first, later on top: the confetti over the window's face, under all its writing.
TEST_F(GameFinished, TheConfettiFallsBehindThePopupsWriting) {
    WinWith(100);
    Advance(15.2f);
    MenuFinished* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<const engine::Node*> order;
    // A lambda cannot name itself through auto, so std::function is what lets it recurse. A parent
    // is listed before its children and siblings keep their order, which is the drawing order.
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        order.push_back(n);
        for (const auto& child : n->Children()) walk(child.get());
    };
    walk(menu->GetNode());
    // A node that is not under the menu gets order.size(), a place after everything, so confetti
    // outside the popup would fail against its texts.
    auto drawn = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_GT(drawn(menu->particlesImage), drawn(menu->GetNode()->Find("Content/Panel/Face")));
    for (const engine::Node* n : order) {
        if (!n->GetComponent<engine::Text>()) continue;
        EXPECT_LT(drawn(menu->particlesImage), drawn(n)) << n->Name();
    }
}

TEST_F(GameFinished, StatisticRowsFadeInOneByOneOnRealTime) {
    WinWith(100);
    MenuFinished* menu = nullptr;
    // Goes frame by frame and stops at the one where the popup appears, because the row times
    // below count from its opening. The limit of 960 frames keeps a popup that never opens from
    // looping forever.
    for (int frame = 0; frame < 60 * 16 && !menu; ++frame) {
        Tick();
        menu = OpenedMenu();
    }
    ASSERT_NE(menu, nullptr);
    Tick();  // the popup sets itself up
    // With scaled time stopped, the rows can fade in only if they run on unscaled time.
    engine::Time::SetTimeScale(0);
    std::vector<engine::CanvasGroup*> rows;
    // The container may carry a CanvasGroup of its own, which is not a row.
    for (auto* g : menu->statsContainer->GetComponentsInChildren<engine::CanvasGroup>(true))
        if (g->GetNode() != menu->statsContainer) rows.push_back(g);
    ASSERT_EQ(rows.size(), 6u);
    for (auto* row : rows) EXPECT_EQ(row->alpha(), 0);
    // Row i is in after 0.5 + 0.55 i + 0.3 s and not before 0.5 + 0.55 i.
    const float opened = engine::Time::unscaledTime();

    // Takes a time since the opening and advances only by what is left of it, so rounding to whole
    // frames does not add up from row to row.
    auto advanceTo = [&](float t) { Advance(t - (engine::Time::unscaledTime() - opened)); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 1 starts at 1.05 s: it must be invisible at 1.01 s and full at 1.39 s, which is the
        // 0.3 s fade with 0.04 s to spare on either side. Row 2 starts at 1.6 s.
        const float start = 0.5f + 0.55f * static_cast<float>(i);
        advanceTo(start - 0.04f);
        EXPECT_EQ(rows[i]->alpha(), 0) << "row " << i;
        if (i + 1 < rows.size()) {
            EXPECT_EQ(rows[i + 1]->alpha(), 0) << "row " << i + 1;
        }
        advanceTo(start + 0.34f);
        EXPECT_EQ(rows[i]->alpha(), 1) << "row " << i;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(GameFinished, PlayAgainReplaysTheSameDealAsARestartedGameAndNewGameDealsAnother) {
    WinWith(100);
    Advance(15.2f);
    ASSERT_NE(OpenedMenu(), nullptr);
    // Taken before the restart, as the text both later deals are compared with.
    const std::string deck = DealtDeck();
    OpenedMenu()->OnButtonPressed_Restart_FromFinishedGame();
    Advance(3);
    EXPECT_TRUE(GDManager::Instance()->isRestartedGame);
    ASSERT_FALSE(Game().IsWon()) << "a fresh screen";
    EXPECT_EQ(DealtDeck(), deck);

    // The restart flag is true going in, so finding it false afterwards shows that the New Game
    // button cleared it.
    WinWith(100, true);
    Advance(15.2f);
    ASSERT_NE(OpenedMenu(), nullptr);
    OpenedMenu()->OnButtonPressed_NewGame();
    Advance(3);
    EXPECT_FALSE(GDManager::Instance()->isRestartedGame);
    EXPECT_NE(DealtDeck(), deck);
}

}  // namespace
