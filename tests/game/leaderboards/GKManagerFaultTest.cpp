// The client against a server that misbehaves: it never blocks a frame, never crashes, and
// answers its callers as the protocol's failure rules say.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "game/app/MyUtil.h"
#include "tests/game/leaderboards/LeaderboardClientFixture.h"

namespace {

const std::string CONNECTION = "There was a connection error.\nPlease try again later...";
const std::string INVALID_NAME = "Invalid user name\nPlease correct it and try again";

// Stands up one canned answer per call of Serve and records what the client asked for. The handler
// runs on the server's threads while the test ticks frames on its own, which is why the recorded
// paths sit behind a lock.
class GKManagerFaults : public LeaderboardClientFixture {
protected:
    // Answers every request with `status` and `body`, after `delaySeconds`.
    void Serve(int status, std::string body, int delaySeconds = 0) {
        // Assigning a new server destroys the one from an earlier Serve, so a test that calls this
        // again must first let the open requests finish.
        server = std::make_unique<test_support::LocalHttpServer>();
        // [\s\S] also matches line breaks, which a plain dot does not. The status, body and delay
        // are copied into the handler because it runs after Serve has returned.
        server->Http().Get(R"([\s\S]*)", [=, this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock's block ends before the sleep, so a delayed answer does not hold up the
                // recording of other requests.
                std::lock_guard guard(pathsLock);
                // The target is kept as it came over the wire, still percent-encoded, because the
                // escaping checks compare exactly that.
                paths.push_back(req.target);
            }
            if (delaySeconds) std::this_thread::sleep_for(std::chrono::seconds(delaySeconds));
            res.status = status;
            res.set_content(body, "text/plain");
        });
        server->Start();
        UseServiceAt(server->Url("/lb/"));
        SignIn("Ann", "secret");
    }
    std::mutex pathsLock;
    std::vector<std::string> paths;  // written by the server's threads, read once they are idle
};

TEST_F(GKManagerFaults, EveryFailureOfAReadGivesTheCallerAnErrorWithTheRightText) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::optional<std::string> boardText;   // whole board, no cache
        std::optional<std::string> singleText;  // one entry
    };
    // The last body is 10 << 20 = 10,485,760 characters under status 200, so there the status
    // cannot be what gives the error.
    const Case cases[] = {
        // The service's own trouble, whatever its body says: a connection problem.
        {"HTTP 500", 500, "internal trouble", CONNECTION, CONNECTION},
        {"HTTP 503 with an error body", 503, "error the leaderboard storage failed", CONNECTION, CONNECTION},
        {"HTTP 429 with an error body", 429, "error too many requests", CONNECTION, CONNECTION},
        // A refusal of the request itself.
        {"HTTP 400 with an error body", 400, "error bad name", std::nullopt, INVALID_NAME},
        {"an error body", 200, "error board unknown", std::nullopt, INVALID_NAME},
        {"a 10 MB body", 200, std::string(10 << 20, 'x'), CONNECTION, CONNECTION},
    };
    for (const Case& c : cases) {
        Serve(c.status, c.body);
        auto board = ReadBoard(Scores());
        // ReadBoard returns an empty optional when its wait gives up, and the lines below
        // dereference it.
        ASSERT_TRUE(board) << c.what;
        EXPECT_TRUE(board->error) << c.what;
        EXPECT_EQ(board->errorText, c.boardText) << c.what;
        auto single = ReadOne("Ann", Scores());
        EXPECT_TRUE(single->error) << c.what;
        EXPECT_EQ(single->errorText, c.singleText) << c.what;
        Settle();
    }
    // The maximum is not reset between cases, so this one check covers the twelve reads of the
    // loop.
    EXPECT_LT(longestFrame, std::chrono::milliseconds(500)) << "a frame waited for the network";
}

TEST_F(GKManagerFaults, ARefusedConnectionIsAConnectionError) {
    std::string url;
    {
        // Started just to obtain an address; the end of the block destroys the server before the
        // client connects to it.
        test_support::LocalHttpServer gone;
        gone.Start();
        url = gone.Url("/lb/");
    }
    UseServiceAt(url);
    SignIn("Ann", "secret");
    auto board = ReadBoard(Scores());
    EXPECT_TRUE(board->error);
    EXPECT_EQ(board->errorText, CONNECTION);
    // A list rather than a flag: a second report would give two elements and fail the comparison.
    std::vector<bool> reports;
    Client().DeletePlayerFromAllLeaderboards([&](bool ok) { reports.push_back(ok); });
    Settle();
    EXPECT_EQ(reports, std::vector<bool>{false}) << "reported once, at the first failure";
}

TEST_F(GKManagerFaults, AReplyAfterTheTimeOutIsAConnectionErrorAndNoFrameWaits) {
    // Status and row are well formed, so lateness alone can cause the error: 7 s is past the
    // time-out yet within the 10 s ReadBoard waits.
    Serve(200, "Ann|0|100|h|d\n", 7);  // the real 6 s time-out, once
    auto board = ReadBoard(Scores());
    EXPECT_TRUE(board->error);
    EXPECT_EQ(board->errorText, CONNECTION);
    EXPECT_LT(longestFrame, std::chrono::milliseconds(500));
}

TEST_F(GKManagerFaults, GarbageAndOddNamesParseWithoutFailing) {
    // Four rows come out of this: the html line, one with a cut-off UTF-8 sequence, a thousand
    // separators, and the tail row. The zero byte is pushed separately because a literal would end
    // at it.
    std::string garbage = "<html>\x01\xff\xfe|||\r\n|x|\xe2\x82|\n" + std::string(1000, '|') + "\n";
    garbage.push_back('\0');
    garbage += "tail|0|12|\n";
    Serve(200, garbage);
    auto board = ReadBoard(Scores());
    ASSERT_FALSE(board->error);
    ASSERT_EQ(board->scoresArray->size(), 4u);
    EXPECT_EQ((*board->scoresArray)[0].playerName, "<html>\x01\xff\xfe");
    EXPECT_EQ((*board->scoresArray)[0].shortText, "\r") << "a carriage return is no line break, nothing is trimmed";
    EXPECT_EQ((*board->scoresArray)[3].playerName, std::string(1, '\0') + "tail");
    EXPECT_EQ((*board->scoresArray)[3].score, 12);

    // Names that would break a path or a row travel escaped.
    for (const char* name : {"a|b", "line\nfeed", "Zoë Åsa", "a/../b"}) ReadOne(name, Scores());
    Settle();
    // The 24 a's are the public code UseServiceAt writes for the scores board.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/lb/" + std::string(24, 'a') + "/pipe-get/a%7Cb/"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/lb/" + std::string(24, 'a') + "/pipe-get/line%0Afeed/"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/lb/" + std::string(24, 'a') + "/pipe-get/Zo%C3%AB%20%C3%85sa/"),
              paths.end());
    // The slashes become %2F while the dots stay, so the name remains one path segment.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/lb/" + std::string(24, 'a') + "/pipe-get/a%2F..%2Fb/"), paths.end());
}

}  // namespace
