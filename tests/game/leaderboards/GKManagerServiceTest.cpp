// The client against the game's own service on 127.0.0.1, over a real socket.
#include <gtest/gtest.h>

#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "tests/game/leaderboards/LeaderboardClientFixture.h"

namespace {

class GKManagerService : public LeaderboardClientFixture {
protected:
    // The base comes first because StartService writes into its data folder. The hash is what
    // SignIn stores for the same code, and so what the rows must carry.
    void SetUp() override {
        LeaderboardClientFixture::SetUp();
        StartService();
        SignIn("Ann Lee", "secret");
        hash = MyUtil::ConvertToSHA1("secret");
    }
    // Searches everything logged since SetUp for a part of a line, so a message from an earlier
    // step counts as well.
    bool Logged(const std::string& text) const {
        for (const auto& line : log->Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string hash;
};

// After each step the stored row itself is read, so a value that was sent and one that was held
// back can be told apart.
TEST_F(GKManagerService, SubmitSendsOnlyABetterValue) {
    struct Step {
        int score;
        const char* stored;  // the stored row after the step, without its date
    };
    Client().SubmitScore(0, Scores());  // the account entry: value 0, text the hash
    Settle();
    EXPECT_EQ(StoredRow(Scores(), "Ann Lee"), "Ann Lee|0|0|" + hash);
    // An equal 500, a lower 499 and a negative -3 all leave 500 in place; only 501 replaces it.
    const Step steps[] = {{500, "500"}, {500, "500"}, {499, "500"}, {-3, "500"}, {501, "501"}};
    for (const Step& s : steps) {
        Client().SubmitScore(s.score, Scores());
        // The client compares with the score on the web, so each step has to reach the store
        // before the next one starts.
        Settle();
        EXPECT_EQ(StoredRow(Scores(), "Ann Lee"), "Ann Lee|0|" + std::string(s.stored) + "|" + hash) << s.score;
    }
    // An equal score is held back with the same message as a lower one.
    EXPECT_TRUE(Logged("Didn't submit score 500, as it's worse than web score 500"));
    // A board of the other type refuses at once.
    Client().SubmitScore(10, Times());
    // Checked without ticking: the refusal happens inside the call, before any request.
    EXPECT_TRUE(Logged("Leaderboard <b>Best Times</b> must be of type <b>Integers</b>"));
}

// 0.125 s is 12.5 hundredths and becomes 12; 0.375 s is 37.5 and becomes 38. Both are exact in
// binary, so these are true ties and show the rounding to even.
TEST_F(GKManagerService, TimesTravelInHundredthsRoundedToEvenAndOnlyALowerTimeReplacesOne) {
    Client().SubmitTime(0.125f, Times());  // 12.5 hundredths: the even neighbour
    Settle();
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|12|" + hash);
    // The 12 has to go first, since 38 is slower and would be held back.
    Client().DeletePlayer(Times(), std::nullopt, nullptr);
    Settle();
    Client().SubmitTime(0.375f, Times());
    Settle();
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|38|" + hash);
    // Equal, slower, and zero: 0 is the lowest number but does not count as a better time.
    for (float worse : {0.375f, 0.5f, 0.0f}) {
        Client().SubmitTime(worse, Times());
        Settle();
        EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|38|" + hash) << worse;
    }
    Client().SubmitTime(0.2f, Times());
    Settle();
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|20|" + hash);
    Client().SubmitTime(1, Scores());
    EXPECT_TRUE(Logged("Leaderboard <b>High Scores</b> must be of type <b>ElapsedTime</b>"));
}

TEST_F(GKManagerService, ReadsInTheBoardsOrderAndFallBackOnTheCacheWhenTheServiceIsGone) {
    // The player changes between submissions that are still waiting, so each one has to keep the
    // name it was started with. The times are a tenth of the scores: 30, 90 and 10 s.
    for (const auto& [name, score] : {std::pair{"Bo", 300}, {"Zoë", 900}, {"Cy", 100}}) {
        SignIn(name, "s");
        Client().SubmitScore(score, Scores());
        Client().SubmitTime(score / 10.f, Times());
    }
    // Six submissions pass the request gate one after another, so they get 10 s where 5 is the
    // default.
    Settle(10);
    auto high = ReadBoard(Scores());
    ASSERT_TRUE(high && !high->error);
    ASSERT_EQ(high->scoresArray->size(), 3u);
    EXPECT_EQ((*high->scoresArray)[0].playerName, "Zoë");
    EXPECT_EQ((*high->scoresArray)[2].score, 100);
    auto fast = ReadBoard(Times());
    ASSERT_TRUE(fast && !fast->error);
    // The lowest time leads this board, so Cy, last by score, comes first.
    EXPECT_EQ((*fast->scoresArray)[0].playerName, "Cy");
    EXPECT_FLOAT_EQ((*fast->scoresArray)[0].Seconds(), 10.f);

    auto one = ReadOne("Zoë", Scores());
    ASSERT_TRUE(one && !one->error);
    EXPECT_EQ((*one->scoresArray)[0].score, 900);
    auto nobody = ReadOne("Nobody Here", Scores());
    // An unknown name is no error: the reply has no rows, and so no array.
    ASSERT_TRUE(nobody && !nobody->error);
    EXPECT_FALSE(nobody->scoresArray);
    // The service itself turns this name down, and its error reply becomes the text for the
    // player.
    auto refused = ReadOne("line\nfeed", Scores());
    EXPECT_TRUE(refused->error);
    EXPECT_EQ(refused->errorText, "Invalid user name\nPlease correct it and try again");

    // Only the server goes; the client still has the list from the read above.
    server.reset();  // the service goes away
    auto cached = ReadBoard(Scores());
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->error) << "the last list, as if fresh";
    EXPECT_EQ(cached->scoresArray->size(), 3u);
    // A single read does not use the cached list, although Zoë is in it.
    auto single = ReadOne("Zoë", Scores());
    EXPECT_TRUE(single->error);
    EXPECT_EQ(single->errorText, "There was a connection error.\nPlease try again later...");
}

TEST_F(GKManagerService, DeletingFromEveryBoardReportsOnceAfterBoth) {
    Client().SubmitScore(0, Scores());
    Client().SubmitTime(42.5f, Times());
    Settle();
    // A list, so that one report for each board would show as two entries.
    std::vector<bool> reports;
    Client().DeletePlayerFromAllLeaderboards([&](bool ok) { reports.push_back(ok); });
    Settle();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(StoredRow(Scores(), "Ann Lee"), "");
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "");
    EXPECT_TRUE(GDManager::Instance()->playerName == "Ann Lee") << "deleting does not sign out by itself";
}

// 65.125 s is 6512.5 hundredths, a tie that rounds to the even 6512.
TEST_F(GKManagerService, AWonGameGoesToBothBoardsWhileThePlayerSharesResults) {
    Client().SubmitGameResult(1234, 65.125f);
    Settle();
    EXPECT_EQ(StoredRow(Scores(), "Ann Lee"), "Ann Lee|0|1234|" + hash);
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|6512|" + hash);
    GKManager::SetShareResults(false);
    Client().SubmitGameResult(5000, 10);
    // Counted right after the call, with no frame in between, so a submission that had started
    // would still be seen.
    EXPECT_EQ(engine->Routines().CountOwnedBy(&Client()), 0u) << "nothing is sent";
    GKManager::SetShareResults(true);
    // 5000 beats 1234 and is stored, while 70 s, or 7000 hundredths, is slower than 6512 and is
    // not.
    Client().SubmitGameResult(5000, 70);
    Settle();
    EXPECT_EQ(StoredRow(Scores(), "Ann Lee"), "Ann Lee|0|5000|" + hash);
    EXPECT_EQ(StoredRow(Times(), "Ann Lee"), "Ann Lee|0|6512|" + hash) << "a slower time is kept out";
}

TEST_F(GKManagerService, SignedOutNothingIsSentAndDeletionFailsAtOnce) {
    // Clears the stored code as well, so nothing is left to submit with.
    Client().UnAuthenticatePlayer();
    EXPECT_FALSE(Client().Authenticated());
    EXPECT_EQ(GDManager::Instance()->secretCode, "");
    Client().SubmitScore(100, Scores());
    Client().SubmitTime(10, Times());
    std::vector<bool> reports;
    Client().DeletePlayerFromAllLeaderboards([&](bool ok) { reports.push_back(ok); });
    // No frame has run yet: the callback is called with false inside the call itself.
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(engine->Routines().CountOwnedBy(&Client()), 0u);
}

}  // namespace
