// The record of games: totals, streaks and bests, and its own file surviving a restart or damage.
#include <fstream>
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "game/app/Statistics.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace {

using engine::platform_test::TemporaryFolder;

// Builds one finished game. The deal name comes from the score, so a score of 900 gives "deal900",
// and the date is the same for all games because no check here depends on it.
Statistics::Game Played(bool won, int score, float seconds, int moves, std::string difficulty = "medium") {
    return {"deal" + std::to_string(score), std::move(difficulty), won, score, seconds, moves, "2026-12-25 10:00"};
}

TEST(Statistics, TotalsStreaksAndBestsFollowTheGames) {
    // The current streak runs 1, 2, 0, 1, 2, 3 and then 0 again. The longest run is therefore 3,
    // made by the second group of wins, and not 5, the number of games won.
    Statistics stats;
    // won, won, lost (abandoned), won, won, won, lost
    stats.Record(Played(true, 900, 300, 110));
    stats.Record(Played(true, 1200, 250, 95, "hard"));
    stats.Record(Played(false, 40, 60, 12));
    stats.Record(Played(true, 700, 420, 130));
    stats.Record(Played(true, 800, 200, 120));
    stats.Record(Played(true, 650, 500, 101));
    // Checked before the last loss, since that loss sets the current streak to 0 and leaves just
    // the longest one to show that it happened.
    EXPECT_EQ(stats.Overall().currentStreak, 3);
    stats.Record(Played(false, 100, 30, 5));

    const Statistics::Totals& all = stats.Overall();
    EXPECT_EQ(all.played, 7);
    EXPECT_EQ(all.won, 5);
    EXPECT_FLOAT_EQ(all.WinRate(), 5.0f / 7);
    EXPECT_EQ(all.currentStreak, 0);
    EXPECT_EQ(all.longestStreak, 3);
    EXPECT_EQ(all.bestScore, 1200);
    // The two lost games took 60 and 30 seconds, so 200 shows that losses are left out of the
    // fastest time as well.
    EXPECT_EQ(all.fastestWin, 200.0f);
    EXPECT_EQ(all.fewestMoves, 95) << "a lost game's few moves are no record";

    // Totals are also held per difficulty: one hard game and six medium ones make up the seven. A
    // difficulty that was never played gives zero counts and no fastest win, rather than a time of
    // 0 that would look like a record.
    const Statistics::Totals hard = stats.ForDifficulty("hard");
    EXPECT_EQ(hard.played, 1);
    EXPECT_EQ(hard.won, 1);
    EXPECT_EQ(stats.ForDifficulty("medium").played, 6);
    EXPECT_EQ(stats.ForDifficulty("expert").played, 0);
    EXPECT_FALSE(stats.ForDifficulty("expert").fastestWin);
}

TEST(Statistics, KeepsOnlyTheLastGames) {
    Statistics stats;
    // Scores run from 0 to 29 and serve as serial numbers. With 10 at the front and 29 at the
    // back, the list holds the newest twenty games, oldest first, while the totals still count all
    // 30.
    for (int i = 0; i < 30; ++i) stats.Record(Played(i % 2 == 0, i, 100, 100));
    ASSERT_EQ(stats.RecentGames().size(), Statistics::RECENT_GAMES);
    EXPECT_EQ(stats.RecentGames().front().score, 10);
    EXPECT_EQ(stats.RecentGames().back().score, 29);
    EXPECT_EQ(stats.Overall().played, 30);
}

TEST(Statistics, StreakSurvivesQuittingAndStartingAgain) {
    TemporaryFolder folder;
    {
        // The inner scope stands for the first run of the game. Its object is gone before the
        // second Load, so the streak of 2 can come from nowhere but the saved file.
        Statistics stats = Statistics::Load(folder.Path());
        EXPECT_EQ(stats.Overall().played, 0) << "no file: a fresh record";
        stats.Record(Played(true, 500, 100, 90));
        stats.Record(Played(true, 600, 110, 91));
        ASSERT_TRUE(stats.Save(folder.Path()));
    }
    Statistics again = Statistics::Load(folder.Path());
    EXPECT_EQ(again.Overall().currentStreak, 2);
    // The third win continues the loaded streak, 2 becoming 3, and its 90 seconds beat the stored
    // best of 100. This shows that loaded totals can be built on and not just read.
    again.Record(Played(true, 550, 90, 80));
    EXPECT_EQ(again.Overall().longestStreak, 3);
    EXPECT_EQ(again.Overall().fastestWin, 90.0f);
    EXPECT_EQ(again.RecentGames().size(), 3u);
    EXPECT_EQ(again.ForDifficulty("medium").won, 3);
}

TEST(Statistics, ADamagedFileIsKeptAsideAndTheRecordStartsAgain) {
    // Damage is more than broken JSON. A version of 99, a text where a count belongs, five wins
    // out of one game played and a negative score in a recent game parse well but make the whole
    // record refused.
    const std::vector<std::string> damaged = {
        "",
        "{not json",
        R"({"version":99,"overall":{},"byDifficulty":{},"recent":[]})",
        R"({"version":1,"overall":{"played":"many"},"byDifficulty":{},"recent":[]})",
        R"({"version":1,"overall":{"played":1,"won":5,"currentStreak":0,"longestStreak":0,"bestScore":0},)"
        R"("byDifficulty":{},"recent":[]})",
        R"({"version":1,"overall":{"played":0,"won":0,"currentStreak":0,"longestStreak":0,"bestScore":0},)"
        R"("byDifficulty":{},"recent":[{"deal":"x","difficulty":"","won":true,"score":-5,"seconds":1,"moves":1,"date":""}]})",
    };
    for (const std::string& text : damaged) {
        TemporaryFolder folder;
        const auto file = folder / Statistics::FILE_NAME;
        std::ofstream(file) << text;
        Statistics stats = Statistics::Load(folder.Path());
        EXPECT_EQ(stats.Overall().played, 0) << text;
        EXPECT_FALSE(engine::Files::Exists(file)) << text;
        EXPECT_TRUE(engine::Files::Exists(folder / "Statistics.json.unreadable")) << "kept for recovery by hand: " << text;
        // After the damaged file has been moved aside, its name is free again. A game recorded now
        // must save under that name and load as a normal record.
        stats.Record(Played(true, 1, 1, 1));
        EXPECT_TRUE(stats.Save(folder.Path()));
        EXPECT_EQ(Statistics::Load(folder.Path()).Overall().won, 1);
    }
}

}  // namespace
