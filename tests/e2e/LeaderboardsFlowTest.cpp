// The leaderboards as a player meets them, through the driver against our own service on
// 127.0.0.1: sign up from the main menu, win a game and find it on both boards, sign in again
// from another device (a second data folder, the game as a program) where a wrong secret code
// is refused, then remove the account.
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <thread>

#include "game/app/MyUtil.h"
#include "server/LeaderboardService.h"
#include "server/SqliteStore.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/app/headless/HeadlessProgram.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using nlohmann::json;
const std::string kSignIn = "RootCanvas/PlayerName/Content/Panel/Body/";

// Started before the game, so that the game reads the service's address at launch.
struct LocalService {
    LocalService()
        : file(std::filesystem::temp_directory_path() / ("freecell-boards-" + std::to_string(::getpid()) + ".sqlite")),
          store(file.string()) {
        const auto scores = store.CreateBoard({0, "High Scores", std::string(44, 'S'), std::string(24, 'a'), false});
        const auto times = store.CreateBoard({0, "Best Times", std::string(44, 'T'), std::string(24, 'b'), true});
        service.Install(server.Http());
        server.Start();
        codes = scores.privateCode + "," + scores.publicCode + "," + times.privateCode + "," + times.publicCode;
        setenv("FREECELL_LEADERBOARD_URL", server.Url("/lb/").c_str(), 1);
        setenv("FREECELL_LEADERBOARD_CODES", codes.c_str(), 1);
    }
    ~LocalService() {
        unsetenv("FREECELL_LEADERBOARD_URL");
        unsetenv("FREECELL_LEADERBOARD_CODES");
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }
    std::optional<leaderboards::Entry> Stored(const std::string& board, const std::string& name) {
        for (const auto& b : store.Boards())
            if (b.name == board) return store.ReadOne(b.id, name);
        return std::nullopt;
    }
    std::filesystem::path file;
    leaderboards::SqliteStore store;
    leaderboards::LeaderboardService service{store};
    test_support::LocalHttpServer server;
    std::string codes;
};

class LeaderboardsFlow : protected LocalService, public HeadlessGame {
protected:
    LeaderboardsFlow() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {}

    // The labels of every open popup, whatever their paths.
    std::vector<std::string> PopupTexts(const json& state) {
        std::vector<std::string> texts;
        for (const auto& [path, text] : state["labels"].items())
            if (path.rfind("RootCanvas/Menu", 0) != 0) texts.push_back(text.get<std::string>());
        return texts;
    }
    // The driver's frames run faster than the clock: the service's answers take real time.
    void WaitAWhile() {
        Do("frames 6");
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // Waits for the popup the service's answer brings; the state then.
    json WaitForPopup(const std::string& name) {
        for (int i = 0; i < 200; ++i) {
            const json state = Do("state");
            for (const auto& popup : state["popups"])
                if (popup["name"] == name) return state;
            WaitAWhile();
        }
        ADD_FAILURE() << "no popup " << name;
        return Do("state");
    }
    void CloseAllPopups() {
        for (int i = 0; i < 6 && !Do("state")["popups"].empty(); ++i) {
            Do("key back");
            Do("wait 0.6");
        }
    }
};

bool Contains(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

// The game as a program on its own data folder: the answers to a script.
std::vector<json> RunProgram(const std::filesystem::path& folder, const std::string& script) {
    std::filesystem::create_directories(folder);
    return RunHeadless(folder, script, "--seed 5").answers;
}

std::string SignInScript(const std::string& name, const std::string& secret) {
    return "wait 1\ntapbutton Leaderboards\nwait 1\ntapnode " + kSignIn + "Player Input\ntype " + name + "\ntapnode " +
           kSignIn + "Secret Input\ntype " + secret + "\ntapbutton OK\nwait 10\nstate\n";
}

TEST_F(LeaderboardsFlow, SignUpWinSeeBothBoardsSignInElsewhereThenLeave) {
    // Sign up from the main menu.
    Do("wait 1");
    Do("tapbutton Leaderboards");
    Do("wait 1");
    Do("tapnode " + kSignIn + "Player Input");
    Do("type Ann Lee");
    Do("tapnode " + kSignIn + "Secret Input");
    Do("type 4711");
    Do("tapbutton OK");
    json state = WaitForPopup("Alert");
    EXPECT_TRUE(Contains(PopupTexts(state), "Signup successful.\nEnjoy the game!"));
    CloseAllPopups();

    // A won game goes to both boards.
    Do("tapbutton Play");
    Do("wait 1");
    CloseAllPopups();  // the first launch's tutorial
    Do("wait 2.5");
    WinWithTheSolution();
    state = Do("state");
    const int score = state["score"];
    // The boards rank by the value the client writes in the entry's seconds.
    for (int i = 0; i < 200 && (Stored("High Scores", "Ann Lee").value_or(leaderboards::Entry{}).seconds != score ||
                                !Stored("Best Times", "Ann Lee"));
         ++i)
        WaitAWhile();
    const auto onScores = Stored("High Scores", "Ann Lee");
    ASSERT_TRUE(onScores);
    EXPECT_EQ(onScores->seconds, score);
    ASSERT_TRUE(Stored("Best Times", "Ann Lee"));

    // And the player sees it there.
    GDManager::Instance()->ChangeSceneWithoutTransition("Main");
    Do("wait 1");
    Do("tapbutton Leaderboards");
    Do("wait 1");
    Do("tapbutton High Scores");
    WaitForPopup("SingleLeaderboard");
    std::vector<std::string> ranking;
    for (int i = 0; i < 200 && !Contains(ranking = PopupTexts(Do("state")), "Ann Lee"); ++i) WaitAWhile();
    EXPECT_TRUE(Contains(ranking, "Ann Lee"));
    EXPECT_TRUE(Contains(ranking, std::to_string(score)));

    // Another device: a wrong secret code is refused, the right one signs in.
    const std::filesystem::path other = folder / "other-device";
    const std::vector<json> wrong = RunProgram(other / "wrong", SignInScript("Ann Lee", "1234") + "quit\n");
    ASSERT_GE(wrong.size(), 10u);
    const json& refused = wrong[9];
    EXPECT_NE(refused["popups"].dump().find("Alert"), std::string::npos) << refused["popups"].dump();
    EXPECT_NE(refused["labels"].dump().find("secret code"), std::string::npos) << refused["labels"].dump();
    EXPECT_EQ(refused.value("totalWins", -1), 0);

    const std::vector<json> right =
        RunProgram(other / "right", SignInScript("Ann Lee", "4711") + "tapbutton OK\nwait 1\nstate\n"
                                                                      "tapbutton Remove account\nwait 1\ntapbutton Yes\n"
                                                                      "wait 10\nstate\nquit\n");
    ASSERT_GE(right.size(), 18u);
    EXPECT_NE(right[9]["labels"].dump().find("Ann Lee"), std::string::npos) << right[9]["labels"].dump();
    EXPECT_FALSE(Stored("High Scores", "Ann Lee")) << "the account removed from every board";
    EXPECT_FALSE(Stored("Best Times", "Ann Lee"));
}

// The sign-in form from the keyboard alone: Tab from the name to the secret code, Enter signs up.
TEST_F(LeaderboardsFlow, TabMovesFromTheNameToTheSecretCodeAndEnterSignsIn) {
    Do("wait 1");
    Do("tapbutton Leaderboards");
    Do("wait 1");
    Do("tapnode " + kSignIn + "Player Input");
    Do("type Bo");
    Do("key tab");
    Do("type 99");
    Do("key return");
    const json state = WaitForPopup("Alert");
    EXPECT_TRUE(Contains(PopupTexts(state), "Signup successful.\nEnjoy the game!"));
    EXPECT_EQ(GDManager::Instance()->playerName, "Bo");
    for (int i = 0; i < 200 && !Stored("High Scores", "Bo"); ++i) WaitAWhile();
    ASSERT_TRUE(Stored("High Scores", "Bo"));
    EXPECT_EQ(Stored("High Scores", "Bo")->text, MyUtil::ConvertToSHA1("99")) << "the code typed after Tab is the code";
}

}  // namespace
