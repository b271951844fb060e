// The sign-in, boards, ranking and account popups against the game's service on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/interface/Alert.h"
#include "game/leaderboards/AllLeaderboards.h"
#include "game/leaderboards/DeletePlayer.h"
#include "game/leaderboards/PlayerName.h"
#include "game/leaderboards/SingleLeaderboard.h"
#include "game/leaderboards/SingleLeaderboard_Cell.h"
#include "tests/game/leaderboards/LeaderboardClientFixture.h"

namespace {

// Gives each test a running service with two empty boards, and helpers that work the popups as a
// player would, by typing, tapping and waiting. Tests that need another server replace the
// settings afterwards.
class LeaderboardScreens : public LeaderboardClientFixture {
protected:
    void SetUp() override {
        LeaderboardClientFixture::SetUp();
        StartService();
    }

    template <class T>
    T* Top() {
        // Looking also advances the game by two frames, so popups opened or closed by the last
        // action have time to change the list. Used as a RunUntil condition, it adds these frames
        // to the loop's own.
        Tick(2);
        auto popups = PopUp::OpenPopups();
        // Null means either that no popup is open or that the topmost one has no T. Tests use the
        // second case to wait until an alert has gone or another popup has come to the top.
        if (popups.empty()) return nullptr;
        return popups.back()->GetComponent<T>();
    }
    void TypeInto(engine::InputField* field, const std::string& text) {
        // The field must be active before the text arrives. The text goes through the event queue
        // instead of being set on the field, so the field's own refusal of characters takes part;
        // the tick delivers it.
        field->ActivateInputField();
        events->QueueText(text);
        Tick();
    }
    // A finger on the button, once its popup has appeared: a player can press only that.
    void Press(engine::Button* button) {
        // The button must belong to the topmost popup, since that is the one waited for.
        RunUntil([&] { return Top<PopUp>() && Top<PopUp>()->PopupAppeared(); });
        Tap(CenterOf(button->GetNode()));
    }
    // Waits for the alert the service's answer brings, returns its title and message, and
    // presses its first button.
    std::pair<std::string, std::string> AnswerAlert() {
        // The condition below stores the pointer as a side effect, so it is still null if the wait
        // gives up, and the caller then gets two empty strings.
        Alert* alert = nullptr;
        RunUntil([&] { return (alert = Top<Alert>()) != nullptr; }, 10);
        if (!alert) return {};
        // Copied before the press, because the press closes the alert these texts belong to.
        std::pair<std::string, std::string> texts{alert->title->text(), alert->message->text()};
        Press(alert->GetNode()->GetComponentInChildren<engine::Button>());
        // Without this wait the caller's next look at the top could still find the alert instead
        // of the popup beneath it.
        RunUntil([&] { return Top<Alert>() == nullptr; });
        return texts;
    }
    // Signs in through the popup, pressing its OK button; returns the alert's title and message.
    std::pair<std::string, std::string> SignInWithPopup(const std::string& name, const std::string& secret) {
        // Brings up the sign-in popup just when nobody is signed in, so a test that signs in twice
        // must sign the player out in between.
        Client().ShowAllLeaderboards();
        auto* popup = Top<PlayerName>();
        // Not an ASSERT, because a function that returns a value cannot use one; the early return
        // stands in for it.
        EXPECT_NE(popup, nullptr);
        if (!popup) return {};
        TypeInto(popup->playerInput, name);
        TypeInto(popup->secretInput, secret);
        EXPECT_TRUE(popup->okButton->interactable());
        Press(popup->okButton);
        return AnswerAlert();
    }
};

TEST_F(LeaderboardScreens, SignUpThenLogInAgainAndAWrongCodeIsTaken) {
    Client().ShowAllLeaderboards();
    auto* popup = Top<PlayerName>();
    ASSERT_NE(popup, nullptr) << "nobody is signed in: the sign-in popup opens";
    EXPECT_FALSE(popup->okButton->interactable());
    // Characters are refused while typing, but spaces stay until OK is pressed: the field holds "
    // Zoë Ann " here and "Zoë Ann" after it.
    TypeInto(popup->playerInput, "  Zoë Ann!@ ");  // ! and @ are refused
    EXPECT_EQ(popup->playerInput->text(), "  Zoë Ann ");
    EXPECT_FALSE(popup->okButton->interactable()) << "no secret code yet";
    TypeInto(popup->secretInput, "Secret1 ");
    // Called directly rather than tapped, so the trimmed text can be read before another frame
    // runs.
    popup->OnButtonPressedOK();
    EXPECT_EQ(popup->playerInput->text(), "Zoë Ann") << "trimmed, and shown trimmed";
    EXPECT_EQ(AnswerAlert(), std::make_pair(std::string("Signup"), std::string("Signup successful.\nEnjoy the game!")));
    EXPECT_EQ(GDManager::Instance()->playerName, "Zoë Ann");
    // The code was typed with a trailing space, so matching the hash of "Secret1" shows that it is
    // trimmed before hashing.
    EXPECT_EQ(GDManager::Instance()->secretCode, MyUtil::ConvertToSHA1("Secret1"));
    RunUntil([&] { return Top<AllLeaderboards>() != nullptr; });
    EXPECT_EQ(Top<AllLeaderboards>()->player->text(), "\u2022 Zoë Ann \u2022");
    Settle();
    // Signing up stores an entry with score 0, which holds the name and its hashed code until a
    // game is won.
    EXPECT_EQ(StoredRow(Scores(), "Zoë Ann"), "Zoë Ann|0|0|" + MyUtil::ConvertToSHA1("Secret1"));

    // Another device: the same name with another code is taken, with the right one logs in.
    Top<PopUp>()->ClosePopupInstantly();
    // Signs out on this device; the entry on the service stays, which is what makes the name taken
    // below.
    Client().UnAuthenticatePlayer();
    // Differs from the stored code in the case of one letter, which gives a different hash.
    EXPECT_EQ(SignInWithPopup("Zoë Ann", "secret1").first, "Error!");
    EXPECT_FALSE(Client().Authenticated());
    EXPECT_TRUE(Top<PlayerName>()->playerInput->interactable()) << "inputs usable again";
    Top<PopUp>()->ClosePopupInstantly();
    Tick(2);
    // The leading space is trimmed too, so this counts as the right code.
    EXPECT_EQ(SignInWithPopup("Zoë Ann", " Secret1").first, "Login");
    EXPECT_TRUE(Client().Authenticated());
}

TEST_F(LeaderboardScreens, TheRankingShowsTheTop100PositiveEntriesAndTintsTheOwnRow) {
    // Board 1 is the scores board, the first one created. The scores run from 10 to 1,500, so P150
    // leads, P149 is second with 1,490, and the hundred rows end at P51.
    for (int i = 1; i <= 150; ++i) store->Add(1, {"P" + std::to_string(i), 0, i * 10, "h", "2026-01-01"});
    store->Add(1, {"Zero", 0, 0, "h", "2026-01-01"});
    SignIn("P149", "s");
    Client().ShowLeaderboard(Scores());
    auto* board = Top<SingleLeaderboard>();
    ASSERT_NE(board, nullptr);
    // The popup opens before the answer is in; its rows appear once the read has delivered.
    RunUntil([&] { return board->content->ChildCount() > 0; });
    // Fatal on a mismatch, because the rows at 0, 1, 15, 16 and 99 are dereferenced below.
    ASSERT_EQ(board->content->ChildCount(), 100u);
    auto* first = board->content->GetChild(0)->GetComponent<SingleLeaderboard_Cell>();
    EXPECT_EQ(first->position->text(), "1.");
    EXPECT_EQ(first->player->text(), "P150");
    EXPECT_EQ(first->score->text(), "1,500");
    auto* own = board->content->GetChild(1)->GetComponent<SingleLeaderboard_Cell>();
    EXPECT_EQ(own->player->text(), "P149");
    EXPECT_EQ(own->backgroundFrame->color(), SingleLeaderboard::OWN_ROW_COLOR);
    EXPECT_NE(first->backgroundFrame->color(), SingleLeaderboard::OWN_ROW_COLOR);
    EXPECT_EQ(board->content->GetChild(99)->GetComponent<SingleLeaderboard_Cell>()->position->text(), "100.");

    // A page at a time: sixteen rows fit the panel.
    ASSERT_EQ(board->rowsPerPage, 16);
    EXPECT_TRUE(board->content->GetChild(15)->ActiveSelf());
    EXPECT_FALSE(board->content->GetChild(16)->ActiveSelf());
    EXPECT_FALSE(board->previousButton->interactable());
    board->nextButton->onClick.Invoke();
    EXPECT_FALSE(board->content->GetChild(15)->ActiveSelf());
    EXPECT_TRUE(board->content->GetChild(16)->ActiveSelf());
    // A page number past the end is clamped. Pages count from 0: six full pages take 6 * 16 = 96
    // rows, so page 6 holds the four that remain.
    board->ShowPage(99);
    EXPECT_EQ(board->Page(), 6) << "the last page holds rows 97 to 100";
    EXPECT_TRUE(board->content->GetChild(99)->ActiveSelf());
    EXPECT_FALSE(board->nextButton->interactable());
}

TEST_F(LeaderboardScreens, TimesShowInTheBoardsFormatAndABoardOfZerosShowsTheEmptyRow) {
    SignIn("Ann", "s");
    // Board 2 is the times board. A time is stored in hundredths of a second, so 6512 is expected
    // to show as 65.12 s.
    store->Add(2, {"Ann", 0, 6512, "h", "d"});
    Client().ShowLeaderboard(Times());
    auto* board = Top<SingleLeaderboard>();
    RunUntil([&] { return board->content->ChildCount() > 0; });
    EXPECT_EQ(board->title->text(), "Best Times");
    EXPECT_EQ(board->content->GetChild(0)->GetComponent<SingleLeaderboard_Cell>()->score->text(),
              MyUtil::ConvertSecondsToString(65.12f, MyUtil::TimeFormat::mm_ss));
    Top<PopUp>()->ClosePopupInstantly();

    // The entry exists on the service but has no positive score, so the ranking treats the board
    // as empty.
    store->Add(1, {"Ann", 0, 0, "h", "d"});
    Client().ShowLeaderboard(Scores());
    board = Top<SingleLeaderboard>();
    RunUntil([&] { return board->content->ChildCount() > 0; });
    EXPECT_EQ(board->content->ChildCount(), 1u);
    // The single child is no ranking cell, which tells the empty row from a row for Ann.
    EXPECT_EQ(board->content->GetChild(0)->GetComponent<SingleLeaderboard_Cell>(), nullptr);
}

TEST_F(LeaderboardScreens, AnUnreadableBoardAlertsAndClosesARemovalSignsOut) {
    SignIn("Ann", "s");
    // Gives Ann an entry for the removal at the end of the test. Settling makes sure the service
    // has it before the server goes.
    Client().SubmitScore(0, Scores());
    Settle();
    // The settings still point at the old port, so the next read meets a refused connection.
    server.reset();
    Client().ShowLeaderboard(Times());
    EXPECT_EQ(AnswerAlert().second, "There was a connection error.\nPlease try again later...");
    // The ranking popup has to close along with its alert, leaving nothing open.
    RunUntil([&] { return PopUp::OpenPopups().empty(); });

    StartService();  // back, on another port
    SignIn("Ann", "s");
    Client().ShowAllLeaderboards();
    // For a signed-in player the same call opens a popup that carries the account removal.
    auto* account = Top<DeletePlayer>();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->removeAccountButton->interactable());
    account->OnButtonRemoveAccount();
    EXPECT_EQ(AnswerAlert().second, "Your scores are deleted and you're removed from the leaderboards!");
    EXPECT_FALSE(Client().Authenticated());
    // The popup stays open beneath the alert, so the pointer is still good, and with the account
    // gone there is nothing left to remove.
    EXPECT_FALSE(account->removeAccountButton->interactable());
}

// The service moved (an http to https move answers so) and the app's address redirects to it:
// the sign-up reaches the service and its entry is stored, and the player logs in again.
TEST_F(LeaderboardScreens, ASignUpFollowsTheServicesRedirect) {
    test_support::LocalHttpServer oldAddress;
    std::atomic<int> status = 0;  // the redirect's status, read on the server's thread
    oldAddress.Http().Get(R"([\s\S]*)", [&](const httplib::Request& req, httplib::Response& res) {
        // Keeps the request's path and changes just the address. The status is loaded on each
        // request, so the loop can change it without starting another server.
        res.set_redirect(server->Url(req.target), status.load());
    });
    oldAddress.Start();
    // The service's own codes are needed here, since the redirected requests end up at the real
    // service.
    UseServiceCodesAt(oldAddress.Url("/lb/"));
    for (const int redirect : {301, 302, 307, 308}) {
        status = redirect;
        // A new name per status, such as "Ann 301"; a repeated one would log in instead of signing
        // up.
        const std::string name = "Ann " + std::to_string(redirect);
        EXPECT_EQ(SignInWithPopup(name, "pw"),
                  std::make_pair(std::string("Signup"), std::string("Signup successful.\nEnjoy the game!")))
            << redirect;
        Settle();
        EXPECT_EQ(StoredRow(Scores(), name), name + "|0|0|" + MyUtil::ConvertToSHA1("pw")) << redirect;
        RunUntil([&] { return Top<AllLeaderboards>() != nullptr; });
        Top<PopUp>()->ClosePopupInstantly();
        Client().UnAuthenticatePlayer();
        EXPECT_EQ(SignInWithPopup(name, "pw").first, "Login") << redirect;
        EXPECT_TRUE(Client().Authenticated()) << redirect;
        RunUntil([&] { return Top<AllLeaderboards>() != nullptr; });
        Top<PopUp>()->ClosePopupInstantly();
        // Signed out again, so the next round starts at the sign-in popup.
        Client().UnAuthenticatePlayer();
        Tick(2);
    }
}

// A refusal that is not about the name (the service's rate limit, its storage, a redirect that
// leads nowhere) is a connection problem: never "invalid user name", never a sign-up.
TEST_F(LeaderboardScreens, ASignInTheServiceRefusesIsAConnectionProblem) {
    struct Case {
        int status;
        // Empty means that no Location header is sent at all.
        std::string location;
        std::string body;
    };
    // The loop works because the catch-all handler answers "/lb/again" with the same redirect. The
    // last body is a well-formed entry for the very name that signs in, so a client that parsed it
    // would find the name in use.
    const Case cases[] = {
        {429, "", "error too many requests, try again in a moment\n"},
        {500, "", "error the leaderboard storage failed\n"},
        {503, "", "<html>Service Unavailable</html>"},
        {302, "/lb/again", ""},                   // a loop
        {301, "file:///etc/passwd", ""},          // not http
        {302, "", "Zoe|0|10|0123456789abcdef|d\n"},  // no address: its body is no entry
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.status) + " " + c.location;
        test_support::LocalHttpServer refusing;
        refusing.Http().Get(R"([\s\S]*)", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            if (!c.location.empty()) res.set_header("Location", c.location);
            res.set_content(c.body, "text/plain");
        });
        refusing.Start();
        UseServiceAt(refusing.Url("/lb/"));
        EXPECT_EQ(SignInWithPopup("Zoe", "pw"), std::make_pair(std::string("Error!"), MyDef::ldb_connectionErrorMessage))
            << what;
        EXPECT_FALSE(Client().Authenticated()) << what;
        auto* popup = Top<PlayerName>();
        ASSERT_NE(popup, nullptr) << what << ": the popup stays for another try";
        EXPECT_TRUE(popup->playerInput->interactable()) << what;
        Top<PopUp>()->ClosePopupInstantly();
        // The server is local to this round, so its requests must finish before the block ends.
        Settle();
    }
}

TEST_F(LeaderboardScreens, WithoutAServiceTheButtonSaysSo) {
    // An empty address leaves the client without a service: an alert takes the place of the
    // sign-in popup.
    UseServiceAt("");
    Client().ShowAllLeaderboards();
    EXPECT_EQ(AnswerAlert().first, "Leaderboards");
    EXPECT_EQ(Top<PlayerName>(), nullptr);
}

}  // namespace
