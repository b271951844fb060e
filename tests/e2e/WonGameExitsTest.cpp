// Every way out of a won game, pressed as a player presses it: the back key while the cards go
// home, while they dance and on the game-over popup; the pause popup's and the game-over
// popup's buttons; the main menu's Play; the game menu of a replay. A win is paid once: only
// another deal pays again, and a replayed deal, however it is restarted or resumed, pays
// nothing more.
#include <cmath>
#include <optional>

#include "tests/e2e/HeadlessGame.h"

namespace {

using TablePositions::Position;

// When the player acts: while auto-complete sends the last cards home, while the cards dance,
// or on the game-over popup.
enum class Phase { AutoComplete, WinAnimation, GameOver };

// Where the player ends up: still on the won game (its game-over popup comes as ever), on the
// same deal dealt again, or on another deal.
enum class Outcome { StaysWon, Replay, NewDeal };

struct WayOut {
    const char* name;
    Phase phase;
    // Driver commands; one marked "?" may find nothing to press (a popup that must not open).
    std::vector<std::string> commands;
    Outcome outcome;
    std::optional<Difficulty> difficulty = std::nullopt;  // of the new deal
};

// A printable name for each case of the table.
void PrintTo(const WayOut& way, std::ostream* os) { *os << way.name; }

class WonGameExits : public HeadlessGame, public ::testing::WithParamInterface<WayOut> {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the deal lands

    json Popups() {
        const json state = Do("state");
        json names = json::array();
        for (const json& p : state["popups"]) names.push_back(p["name"]);
        return names;
    }

    // A position close to the end of the deal on the table: the player wins it.
    void WinAt(Phase phase) {
        if (phase == Phase::AutoComplete) {
            // The king lying on a queen goes to an empty column: auto-complete is offered.
            Game().SetTable(Position({"KC QD", "KD QC", "QH KS", "KH QS"}, {},
                                     {SuitUpTo('C', 11), SuitUpTo('D', 11), SuitUpTo('S', 11), SuitUpTo('H', 11)}));
            Do("frames 1");
            Do("dragcard KS col5");
            Do("wait 0.5");  // the button grows in
            Do("tapbutton AutoComplete");
            Do("frames 2");
            ASSERT_TRUE(Game().IsGameOver());
            ASSERT_FALSE(Game().IsWon()) << "the cards are still going home";
            return;
        }
        WinWithTheLastCard();
        if (HasFatalFailure()) return;
        if (phase == Phase::GameOver) {
            Do("wait 17");  // the dance, then the popup
            ASSERT_EQ(Popups(), json::array({"MenuFinished"}));
        }
    }
    static int GoldFor(int score) { return static_cast<int>(std::nearbyint(0.1f * static_cast<float>(score))); }
};

TEST_P(WonGameExits, PayTheWinOnce) {
    const WayOut& way = GetParam();
    const json won = Do("state")["columns"];
    WinAt(way.phase);
    if (HasFatalFailure()) return;
    for (const std::string& command : way.commands) {
        if (command.starts_with('?'))
            Do(command.substr(1), true);
        else
            Do(command);
    }

    json state = Do("state");
    if (way.outcome == Outcome::StaysWon) {
        Do("wait 17");
        state = Do("state");
        EXPECT_EQ(state["scene"], "Game");
        EXPECT_EQ(state["won"], true);
        EXPECT_EQ(state["timeScale"], 1) << "nothing paused the win";
        EXPECT_EQ(Popups(), json::array({"MenuFinished"})) << "the game-over popup, and nothing over it";
        EXPECT_EQ(state["totalWins"], 1);
        EXPECT_EQ(state["gold"], GoldFor(state["score"]));
        return;
    }
    ASSERT_EQ(state["scene"], "Game");
    const int firstGold = state["gold"];
    EXPECT_EQ(state["totalWins"], 1);
    EXPECT_EQ(state["moves"], 0);
    if (way.outcome == Outcome::Replay) {
        EXPECT_EQ(state["columns"], won) << "the same deal again";
    } else {
        EXPECT_NE(state["columns"], won) << "another deal";
    }
    if (way.difficulty) {
        EXPECT_EQ(Game().DealDifficulty(), way.difficulty);
    }
    WinAt(Phase::WinAnimation);
    if (HasFatalFailure()) return;
    state = Do("state");
    const bool paysAgain = way.outcome == Outcome::NewDeal;
    EXPECT_EQ(state["totalWins"], paysAgain ? 2 : 1);
    EXPECT_EQ(state["gold"], firstGold + (paysAgain ? GoldFor(state["score"]) : 0));
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const std::vector<std::string> kPlayAgain = {"tapbutton Play again", "wait 3"};

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, WonGameExits,
    ::testing::Values(
        WayOut{"BackWhileTheCardsGoHome", Phase::AutoComplete, {"key back", "wait 0.5", "?tapbutton Restart"},
               Outcome::StaysWon},
        WayOut{"BackWhileTheCardsDance", Phase::WinAnimation, {"key back", "wait 0.5"}, Outcome::StaysWon},
        WayOut{"BackThenRestart", Phase::WinAnimation, {"key back", "wait 0.5", "?tapbutton Restart", "wait 3"},
               Outcome::StaysWon},
        WayOut{"BackThenMainMenuAndPlay", Phase::AutoComplete,
               {"key back", "wait 0.5", "?tapbutton Main menu", "wait 1", "?tapbutton Play", "wait 3"},
               Outcome::StaysWon},
        WayOut{"BackOnTheGameOverPopupThenRestart", Phase::GameOver,
               {"key back", "wait 0.5", "?tapbutton Restart", "wait 3"}, Outcome::StaysWon},
        WayOut{"GameMenuKeysWhileTheCardsDance", Phase::WinAnimation,
               {"key ctrl+r", "key ctrl+n", "wait 0.5", "?tapbutton Yes", "wait 3"}, Outcome::StaysWon},
        WayOut{"GameMenuWhileTheCardsDance", Phase::WinAnimation,
               {"?tapbutton Menu", "wait 0.5", "?tapbutton Restart this deal", "wait 3"}, Outcome::StaysWon},
        WayOut{"NewGame", Phase::GameOver, {"tapbutton New game", "wait 3"}, Outcome::NewDeal},
        WayOut{"PlayAgain", Phase::GameOver, kPlayAgain, Outcome::Replay},
        WayOut{"MainMenuThenPlay", Phase::GameOver,
               {"tapbutton Main menu", "wait 1", "tapbutton Play", "wait 1", "?tapbutton Hard", "?tapbutton Play", "wait 3"},
               Outcome::NewDeal, Difficulty::Hard},
        WayOut{"PlayAgainThenGameMenuRestart", Phase::GameOver,
               Then(kPlayAgain, {"tapbutton Menu", "wait 0.5", "tapbutton Restart this deal", "wait 3"}), Outcome::Replay},
        WayOut{"PlayAgainThenPauseRestart", Phase::GameOver,
               Then(kPlayAgain, {"key back", "wait 0.5", "tapbutton Restart", "wait 3"}), Outcome::Replay},
        WayOut{"PlayAgainThenPauseMainMenuAndPlay", Phase::GameOver,
               Then(kPlayAgain, {"key back", "wait 0.5", "tapbutton Main menu", "wait 1", "tapbutton Play", "wait 3"}),
               Outcome::Replay},
        WayOut{"PlayAgainThenGameMenuMainMenuAndPlay", Phase::GameOver,
               Then(kPlayAgain, {"tapbutton Menu", "wait 0.5", "tapbutton Main menu", "wait 1", "tapbutton Play", "wait 3"}),
               Outcome::Replay},
        WayOut{"PlayAgainThenGameMenuNewGame", Phase::GameOver,
               Then(kPlayAgain, {"tapbutton Menu", "wait 0.5", "tapbutton New game", "wait 3"}), Outcome::NewDeal}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

}  // namespace
