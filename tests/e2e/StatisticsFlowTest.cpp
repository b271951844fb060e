// The record of games through the driver: a win, a deal left for a new one after a move and
// a restarted deal count as played (the two last as lost); a deal left before any move, or
// for the main menu, counts nothing; the record and its streak survive a relaunch.
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class StatisticsFlow : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the first deal lands
    json Statistics() { return Do("state")["statistics"]; }
    // One card of the first column to a free cell: a move made.
    void MakeAMove() {
        Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
        ASSERT_GT(Game().Moves(), 0);
    }
    // From the game menu, answering the question a deal with moves asks.
    void FromTheGameMenu(const std::string& button, bool confirm) {
        Do("tapbutton Menu");
        Do("wait 0.5");
        Do("tapbutton " + button);
        Do("wait 0.5");
        if (confirm) Do("tapbutton Yes");
        Do("wait 3");
    }
    // Won with its solution, the dance cut short: the game-over popup is up.
    void WinTheDealt() {
        WinWithTheSolution();
        Do("wait 2.1");
        Do("tap 576 1024");
        Do("wait 4.5");
    }
};

TEST_F(StatisticsFlow, WinsAndAbandonedDealsAreRecordedAndTheStreakSurvivesARelaunch) {
    FromTheGameMenu("New game", false);
    EXPECT_EQ(Statistics()["overall"]["played"], 0) << "a deal left before any move is not a game";

    const std::string deal = DealtDealName();
    WinTheDealt();
    json stats = Statistics();
    EXPECT_EQ(stats["overall"]["played"], 1);
    EXPECT_EQ(stats["overall"]["won"], 1);
    EXPECT_EQ(stats["overall"]["currentStreak"], 1);
    EXPECT_EQ(stats["overall"]["fewestMoves"], Game().Moves());
    ASSERT_EQ(stats["recent"].size(), 1u);
    EXPECT_EQ(stats["recent"][0]["deal"], deal);
    EXPECT_EQ(stats["recent"][0]["won"], true);
    EXPECT_EQ(stats["recent"][0]["score"], Game().Score());

    // Quitting and launching again reads the record back from its file.
    app.Quit();
    GDManager::Instance()->LoadStatisticsAndPreferences();
    EXPECT_EQ(Statistics(), stats);
    Do("tapbutton New game");  // the game-over popup's
    Do("wait 3");
    WinTheDealt();
    stats = Statistics();
    EXPECT_EQ(stats["overall"]["currentStreak"], 2) << "the streak goes on across the relaunch";
    EXPECT_EQ(stats["overall"]["longestStreak"], 2);

    Do("tapbutton New game");
    Do("wait 3");
    MakeAMove();
    FromTheGameMenu("Restart this deal", true);
    stats = Statistics();
    EXPECT_EQ(stats["overall"]["played"], 3);
    EXPECT_EQ(stats["overall"]["won"], 2);
    EXPECT_EQ(stats["overall"]["currentStreak"], 0) << "a restarted deal is a lost game";
    EXPECT_EQ(stats["overall"]["longestStreak"], 2);
    EXPECT_EQ(stats["recent"].back()["won"], false);
    EXPECT_EQ(stats["recent"].back()["moves"], 1);

    MakeAMove();
    FromTheGameMenu("New game", true);
    EXPECT_EQ(Statistics()["overall"]["played"], 4) << "so is a deal left for a new one";
    MakeAMove();
    FromTheGameMenu("Main menu", false);
    EXPECT_EQ(Statistics()["overall"]["played"], 4) << "a deal kept to resume is not over";
}

TEST_F(StatisticsFlow, ThePopupShowsTheRecordAndABarPerRecentGame) {
    MakeAMove();
    FromTheGameMenu("New game", true);
    WinTheDealt();
    const int moves = Game().Moves();
    Do("tapbutton Main menu");
    Do("wait 3");
    Do("tapbutton Statistics");
    Do("wait 1");
    const json labels = Do("state")["labels"];
    const std::string rows = "RootCanvas/Statistics/Content/Panel/Body/Stats/";
    EXPECT_EQ(labels.value(rows + "Played/Value", ""), "2");
    EXPECT_EQ(labels.value(rows + "Won/Value", ""), "1");
    EXPECT_EQ(labels.value(rows + "WinRate/Value", ""), "50%");
    EXPECT_EQ(labels.value(rows + "CurrentStreak/Value", ""), "1");
    EXPECT_EQ(labels.value(rows + "FewestMoves/Value", ""), std::to_string(moves));
    engine::Node* chart = PopUp::OpenPopups().back()->GetNode()->Find("Content/Panel/Body/Chart");
    ASSERT_NE(chart, nullptr);
    const auto shown = [chart](const char* bar) { return chart->Find(bar) && chart->Find(bar)->ActiveSelf(); };
    EXPECT_TRUE(shown("Bar0"));
    EXPECT_TRUE(shown("Bar1"));
    EXPECT_FALSE(shown("Bar2")) << "one bar per recorded game";
}

}  // namespace
