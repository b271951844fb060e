// A won game on the table reaches both boards of the game's service for a signed-in player,
// and the rankings show it; a service that never answers the submission does not keep the
// app awake.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/platform/WebRequest.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/play/GameManager.h"
#include "tests/game/leaderboards/LeaderboardClientFixture.h"

namespace {

class WonGameOnTheBoards : public LeaderboardClientFixture {
protected:
    void WinTheGame() {
        StartGameScreen();
        SetPosition({"KH"}, {},
                    {"AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
                     "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"});
        Advance(3);
        DragCard("KH", FoundationPoint(3));
        ASSERT_TRUE(Game().IsGameOver());
    }
};

TEST_F(WonGameOnTheBoards, TheLastCardHomeSendsTheScoreAndTheTime) {
    StartService();
    SignIn("Ann", "pw");
    GKManager::SetShareResults(true);
    WinTheGame();
    const int score = Game().Score();
    const float time = Game().PlayTime();
    ASSERT_GT(score, 0);
    ASSERT_GT(time, 0);
    Settle(10);
    const std::string hash = MyUtil::ConvertToSHA1("pw");
    EXPECT_EQ(StoredRow(Scores(), "Ann"), "Ann|0|" + std::to_string(score) + "|" + hash);
    EXPECT_EQ(StoredRow(Times(), "Ann"),
              "Ann|0|" + std::to_string(static_cast<int>(std::nearbyint(time * 100.0f))) + "|" + hash);

    auto high = ReadBoard(Scores());
    ASSERT_TRUE(high && !high->error && high->scoresArray);
    EXPECT_EQ((*high->scoresArray)[0].playerName, "Ann");
    auto fast = ReadBoard(Times());
    ASSERT_TRUE(fast && !fast->error && fast->scoresArray);
    EXPECT_NEAR((*fast->scoresArray)[0].Seconds(), time, 0.01f);
}

// The look-ups answer at once (no entry yet); the adds never do. Each ends at its time-out as
// a connection problem, and no request is left open to keep the main loop ticking.
TEST_F(WonGameOnTheBoards, ASubmissionThatNeverGetsAnAnswerTimesOut) {
    // Held by the server's threads too: a late request finds it alive.
    struct Hold {
        std::mutex lock;
        std::condition_variable released;
        bool done = false;
    };
    auto hold = std::make_shared<Hold>();
    server = std::make_unique<test_support::LocalHttpServer>();
    server->Http().Get(R"([\s\S]*)", [hold](const httplib::Request& req, httplib::Response& res) {
        if (req.target.find("/add/") != std::string::npos) {
            std::unique_lock guard(hold->lock);
            hold->released.wait_for(guard, std::chrono::seconds(20), [&] { return hold->done; });
        }
        res.set_content("", "text/plain");
    });
    server->Start();
    UseServiceAt(server->Url("/lb/"));
    SignIn("Ann", "pw");
    GKManager::SetShareResults(true);
    WinTheGame();
    Settle(MyDef::ldb_connectionTimeout + 4);
    {
        std::lock_guard guard(hold->lock);
        hold->done = true;
    }
    hold->released.notify_all();
    EXPECT_EQ(engine::WebRequest::OpenCount(), 0u);
    const auto texts = log->Texts();
    for (const std::string kind : {"Score", "Time"}) {
        const std::string failed = "Can't submit " + kind + ", error: " + MyDef::ldb_connectionErrorMessage;
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& text) { return text.find(failed) != std::string::npos; }))
            << kind;
    }
}

}  // namespace
