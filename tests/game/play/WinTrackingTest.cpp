// The win-tracking request against a real server on 127.0.0.1: sent once for a curated deal
// with the deal's index, the moves and the whole seconds (halves to even), never for a
// restarted, custom or shuffled deal, nor without an endpoint; a refusing or silent server
// changes nothing in the game.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/platform/WebRequest.h"
#include "game/app/AppSettings.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "tests/support/GameTestFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// Each test points the game at an endpoint through an environment variable, wins a nearly finished
// table and checks which requests the local server recorded or how the game carried on. The table
// starts with the king of hearts alone in play and the other 51 cards on the foundations, so one
// tap ends the game. The server's handler records request targets under a mutex while the test
// ticks the game. Between frames the test sleeps in real time, because a request needs the real
// clock and not only game time to arrive.
const std::vector<std::string> kAllButTheKing = {"AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC",
                                                 "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
                                                 "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
                                                 "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"};

class WinTracking : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The target holds the path with its raw query, so the tests also pin the order and
        // spelling of the parameters.
        server.Http().Get("/track", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            _received.push_back(req.target);
            res.set_content("ok", "text/plain");
        });
        // The reply is held for 2 s, far above the 500 ms allowed for a frame, so a frame that
        // waited for it would stand out.
        server.Http().Get("/silent", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable is cleared here or it
        // would reach the tests that run next.
        UseEndpoint("");
        GameTestFixture::TearDown();
    }
    // Settings are reloaded after each change so that a test can switch endpoints midway; setenv's
    // last argument lets a new address replace the one before.
    static void UseEndpoint(const std::string& url) {
        if (url.empty()) ::unsetenv("FREECELL_WIN_TRACKING_URL");
        else ::setenv("FREECELL_WIN_TRACKING_URL", url.c_str(), 1);
        AppSettings::Reload();
    }
    // Frames of real play, with real time passing for the server, until `done` or 3 s.
    template <class Done>
    void PlayUntil(Done done, double seconds = 3) {
        // Running out of time is not a failure here, so callers check the result themselves. A
        // `done` that stays false turns the call into a fixed wait, long enough for an unwanted
        // request to show up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Returns a copy made under the lock, so callers can compare or sort it while the handler goes
    // on adding.
    std::vector<std::string> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    // The ASSERT leaves only this helper: after a failure the calling test still runs on.
    void WinTheDealtGame() {
        SetPosition({"KH"}, {}, kAllButTheKing);
        TapCard("KH");
        Advance(0.3f);
        ASSERT_TRUE(Game().IsWon());
    }

    test_support::LocalHttpServer server;

private:
    std::mutex _mutex;
    std::vector<std::string> _received;
};

TEST_F(WinTracking, ACuratedDealsWinIsSentOnceWithItsDealMovesAndSeconds) {
    UseEndpoint(server.Url("/track"));
    StartGameScreen();
    ASSERT_TRUE(Game().isWinningDeal);
    Advance(12.6f);
    // Set by hand after the deal, so the expected id is known whichever deal was drawn.
    GDManager::Instance()->lastWinningDealIndex = 17;
    // Read before the winning tap, so the expected m is the count from before that move.
    const int moves = Game().Moves();
    WinTheDealtGame();
    // In the default rounding mode lrint takes halves to the even number: 12.5 gives 12 and 13.5
    // gives 14.
    const long seconds = std::lrint(Game().PlayTime());
    PlayUntil([&] { return !Received().empty(); });
    EXPECT_EQ(Received(), std::vector<std::string>{"/track?id=17&m=" + std::to_string(moves) +
                                                   "&s=" + std::to_string(seconds)});
    PlayUntil([] { return false; }, 0.2);
    EXPECT_EQ(Received().size(), 1u) << "nothing is retried";
}

TEST_F(WinTracking, SecondsAreRoundedHalvesToEven) {
    UseEndpoint(server.Url("/track"));
    StartGameScreen();
    GDManager::Instance()->lastWinningDealIndex = 3;
    // 100.5 and 101.5 are exact as floats and so true halves: they give 100 and 102, where
    // rounding halves up would give 101 and 102. 59.49 stays below the half and gives 59.
    for (float s : {100.5f, 101.5f, 59.49f}) Game().StartCoroutine(Game().SendWinStatsToZelkGames(42, s));
    PlayUntil([&] { return Received().size() == 3; });
    std::vector<std::string> got = Received();
    // The three requests may arrive in any order. Sorting is by text, which is why 59 comes after
    // 102 in the expected list.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"/track?id=3&m=42&s=100", "/track?id=3&m=42&s=102",
                                             "/track?id=3&m=42&s=59"}));
}

TEST_F(WinTracking, NothingIsSentForARestartedOrGeneratedDealNorWithoutAnEndpoint) {
    UseEndpoint(server.Url("/track"));
    StartGameScreen();
    GDManager::Instance()->isRestartedGame = true;
    Game().RestartGame(false);  // the same deal again: no longer a curated deal
    Advance(3);
    ASSERT_FALSE(Game().isWinningDeal);
    WinTheDealtGame();

    GDManager::Instance()->isRestartedGame = false;
    GDManager::Instance()->currentDeck.clear();
    Game().RestartGame(true);
    Advance(3);
    Game().isWinningDeal = false;  // what a custom or shuffled deal leaves
    WinTheDealtGame();

    // This last win is on a curated deal, as asserted below, so the lack of an endpoint alone must
    // hold the request back.
    UseEndpoint("");
    Game().RestartGame(true);
    Advance(3);
    ASSERT_TRUE(Game().isWinningDeal);
    WinTheDealtGame();
    PlayUntil([] { return false; }, 0.3);
    EXPECT_TRUE(Received().empty());
    // Also rules out a request that was opened but has not reached the server yet.
    EXPECT_EQ(engine::WebRequest::OpenCount(), 0u);
}

TEST_F(WinTracking, ARefusingOrSilentServerChangesNothingInTheGame) {
    // Port 1 normally has no listener, so the connection is refused at once, while /silent accepts
    // it and keeps the game waiting.
    for (const std::string& endpoint : {std::string("http://127.0.0.1:1/track"), server.Url("/silent")}) {
        SCOPED_TRACE(endpoint);
        UseEndpoint(endpoint);
        StartGameScreen();
        WinTheDealtGame();
        const auto frameStart = std::chrono::steady_clock::now();
        Tick();
        EXPECT_LT(std::chrono::steady_clock::now() - frameStart, std::chrono::milliseconds(500)) << "no frame waits";
        Advance(2.1f);
        Tap(CenterOf(Game().movingCardsParent));
        Advance(1);
        EXPECT_FALSE(PopUp::OpenPopups().empty()) << "the game-over popup opens all the same";
    }
}

}  // namespace
