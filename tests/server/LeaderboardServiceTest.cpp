// The service's answers to the four requests, and its refusals, on a fresh SQLite file.
#include "server/LeaderboardService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "server/BoardsPage.h"
#include "server/SqliteStore.h"

namespace leaderboards {
namespace {

// Sends raw request paths through the service's Handle and checks the status and body that come
// back, then reads the board again to see what was kept. The fixture makes two boards for each
// test, one where the higher value wins and one where the lower does. Write puts a board's private
// code into the path and Read its public code, so a test normally adds through one and looks
// through the other. Tests of limits build a second service over the same store. The last two
// tests leave the fixture: one uses a store that throws, the other feeds times to the failure log
// directly.
class LeaderboardServiceTest : public ::testing::Test {
protected:
    // The process id and the test's name go into the file name, so neither parallel runs nor
    // neighbouring tests share a database. Of the three service settings, the 0 leaves requests
    // unlimited, which the many calls from one address in these tests need, and the 1000 is the
    // number of rows a reply may hold.
    LeaderboardServiceTest()
        : file(std::filesystem::temp_directory_path() /
               ("lb-service-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite")),
          store(file.string()),
          service(store, {0, 1, 1000}) {
        // The board passed in has id 0; the tests keep the returned one. Each code repeats a
        // different letter, so no code is part of another, and the lengths differ between private
        // (44) and public (24). The final flag says whether the smaller value is the better one.
        scores = store.CreateBoard({0, "High Scores", std::string(44, 'S'), std::string(24, 'a'), false});
        times = store.CreateBoard({0, "Best Times", std::string(44, 'T'), std::string(24, 'b'), true});
    }
    ~LeaderboardServiceTest() override {
        // SQLite's write-ahead log keeps two side files next to the database, so all three names
        // are removed; remove only returns false for one that isn't there. This body runs before
        // the store member is destroyed, which POSIX allows even for open files.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }

    LeaderboardService::Reply Get(const std::string& path) { return service.Handle(path, "127.0.0.1"); }
    // Only the body is returned, so a refusal shows up as text starting with "error " instead of
    // "OK". Tests that need the status call Get.
    std::string Write(const Board& b, const std::string& rest) { return Get("/lb/" + b.privateCode + rest).body; }
    std::string Read(const Board& b, const std::string& rest) { return Get("/lb/" + b.publicCode + rest).body; }

    // The declaration order matters: the store is built from the file's path and the service from
    // the store, and destruction runs the other way round.
    std::filesystem::path file;
    SqliteStore store;
    LeaderboardService service;
    Board scores, times;
};

// The first row of a reply without its date.
std::string WithoutDate(const std::string& body) {
    // An empty body finds no line feed and no '|', and both substr calls then take the whole empty
    // string, so a reply without rows gives "" instead of throwing.
    const auto end = body.find('\n');
    const std::string row = body.substr(0, end);
    // The date is the last field, so the cut is at the last '|': a row "Bob B|0|99||" plus date
    // becomes "Bob B|0|99|", keeping the separator before the empty text.
    return row.substr(0, row.rfind('|'));
}

TEST_F(LeaderboardServiceTest, AddReadBothOrdersReadOneAndDelete) {
    EXPECT_EQ(Write(scores, "/add/Ann/0/1234/abc"), "OK\n");
    EXPECT_EQ(Write(scores, "/add/Bob%20B/0/99/"), "OK\n");
    EXPECT_EQ(Write(scores, "/add/Cy/0/5000/h"), "OK\n");

    const std::string high = Read(scores, "/pipe-seconds");
    EXPECT_EQ(WithoutDate(high), "Cy|0|5000|h");
    // The leading line feed in the search text proves that Ann's row is not the first one.
    EXPECT_NE(high.find("\nAnn|0|1234|abc|"), std::string::npos);
    EXPECT_NE(high.rfind("\nBob B|0|99||"), std::string::npos) << high;
    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-seconds-asc")), "Bob B|0|99|");

    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-get/Bob%20B/")), "Bob B|0|99|");
    EXPECT_EQ(Read(scores, "/pipe-get/Nobody/"), "") << "no entry: a reply without rows";
    EXPECT_EQ(Read(times, "/pipe-seconds-asc"), "");

    // The same text may write again; the entry's date is the service's.
    EXPECT_EQ(Write(scores, "/add/Ann/0/2000/abc"), "OK\n");
    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-get/Ann/")), "Ann|0|2000|abc");
    EXPECT_EQ(Write(scores, "/delete/Ann"), "OK\n");
    EXPECT_EQ(Read(scores, "/pipe-get/Ann/"), "");
    EXPECT_EQ(Write(scores, "/delete/Ann"), "OK\n") << "deleting a name without an entry succeeds";
}

TEST_F(LeaderboardServiceTest, AnotherPlayersEntryCannotBeOverwritten) {
    ASSERT_EQ(Write(scores, "/add/Ann/0/1234/hash-of-ann"), "OK\n");
    // The higher value does not help: an entry may only be written again with the text it was
    // first stored with, so "other" meets a conflict.
    const auto reply = Get("/lb/" + scores.privateCode + "/add/Ann/0/9999/other");
    EXPECT_EQ(reply.status, 409);
    EXPECT_EQ(reply.body.rfind("error ", 0), 0u);
    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-get/Ann/")), "Ann|0|1234|hash-of-ann");
}

TEST_F(LeaderboardServiceTest, HostileRequestsAreRefusedAndChangeNothing) {
    ASSERT_EQ(Write(scores, "/add/Ann/0/1234/abc"), "OK\n");
    const std::string S = "/lb/" + scores.privateCode, P = "/lb/" + scores.publicCode;
    struct Case {
        std::string path;
        int status;
    };
    const Case cases[] = {
        {S + "/add/x'%3B%20DROP%20TABLE%20entries%3B--/0/1/t", 200},  // stored as a name, harmless
        {S + "/add/a%7Cb/0/1/t", 400},                                // '|' would split a row
        {S + "/add/a%0Ab/0/1/t", 400},                                // a line feed would add one
        {S + "/add/a%2Fb/0/1/t", 400},
        {S + "/add/%C3%28/0/1/t", 400},                               // not UTF-8
        {S + "/add/" + std::string(41, 'n') + "/0/1/t", 400},
        {S + "/add/Bo/0/1/" + std::string(65, 't'), 400},
        {S + "/add/Bo/0/1/t%7Cx", 400},
        {S + "/add/Bo/0/1/%C3%28", 400},                              // text not UTF-8
        {S + "/add/Bo/0/1/ab%00cd", 400},                             // NUL
        {S + "/add/Bo/0/1/a%09b", 400},
        {S + "/add/Bo/0/1/a%C2%85b", 400},                            // a C1 control
        {S + "/add/a%00b/0/1/t", 400},
        {S + "/add/a%7Fb/0/1/t", 400},
        {S + "/add/%E2%80%AEexe.txt/0/1/t", 400},                     // right-to-left override
        {S + "/add/Ann%E2%80%8B/0/1/t", 400},                         // zero-width space beside Ann
        {S + "/add/%EF%BB%BFAnn/0/1/t", 400},                         // byte order mark
        {S + "/add/Zo%C3%AB%20%E6%9D%8E/0/1/t%C3%A9", 200},           // letters of any script
        {S + "/add/Bo/0/1e3/t", 400},
        {S + "/add/Bo/0/99999999999999999999/t", 400},
        {S + "/add/Bo/0/%zz/t", 400},
        {S + "/add/Bo/0", 400},
        {P + "/add/Bo/0/1/t", 403},   // a read code cannot write
        {P + "/delete/Ann", 403},
        {S + "/pipe-seconds", 403},   // nor a write code read
        {"/lb/" + std::string(44, 'X') + "/delete/Ann", 404},
        {"/lb/%27%20OR%201%3D1--/pipe-seconds", 404},
        {"/lb/../../etc/passwd", 400},
        {"/lb/" + scores.publicCode + "/../" + scores.privateCode + "/delete/Ann", 400},
        {"/" + std::string(2000, 'a'), 414},
        {"/lb/" + std::string(2000, 'a') + "/pipe-seconds", 414},
        {"/etc/passwd", 400},
    };
    // The cases run in order on one board, so those answered with 200 leave their entries behind
    // for the checks after the loop.
    for (const Case& c : cases) {
        const auto reply = Get(c.path);
        EXPECT_EQ(reply.status, c.status) << c.path;
        if (c.status != 200) {
            EXPECT_EQ(reply.body.rfind("error ", 0), 0u) << c.path;
        }
    }
    // Ann's entry survives all the refused deletes above, whether they used a read code, an
    // unknown code or a path with "..".
    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-get/Ann/")), "Ann|0|1234|abc");
    EXPECT_EQ(store.Boards().size(), 2u);
    // The name is read back with the same percent escapes it was added with, which shows that it
    // was stored as plain data.
    EXPECT_NE(Read(scores, "/pipe-get/x'%3B%20DROP%20TABLE%20entries%3B--/"), "");
}

TEST_F(LeaderboardServiceTest, TheBetterResultWinsWhateverTheOrder) {
    struct Case {
        const Board* board;
        std::vector<int> values;  // added in this order, same name and text
        int kept;
    };
    const Case cases[] = {
        {&scores, {995312, 289009}, 995312},
        {&scores, {289009, 995312}, 995312},
        {&scores, {0, 17, 0}, 17},       // a sign-up after a result keeps the result
        {&times, {7000, 6000, 6500}, 6000},
        {&times, {0, 6000, 0}, 6000},    // 0 is no time at all, not the best one
    };
    for (const Case& c : cases) {
        // The name comes from the case's index, P0 to P4, so cases on the same board cannot affect
        // each other's entry.
        const std::string name = "P" + std::to_string(&c - cases);
        // Each add must answer OK, even one whose value is worse than the stored one and is
        // therefore not kept.
        for (int v : c.values) ASSERT_EQ(Write(*c.board, "/add/" + name + "/0/" + std::to_string(v) + "/h"), "OK\n");
        EXPECT_EQ(WithoutDate(Read(*c.board, "/pipe-get/" + name + "/")), name + "|0|" + std::to_string(c.kept) + "|h");
    }
}

TEST_F(LeaderboardServiceTest, ValuesOutsideTheGamesRangeAreRefused) {
    const std::string S = "/lb/" + scores.privateCode + "/add/";
    const std::pair<std::string, int> cases[] = {
        {"Ann/0/-1/h", 400},         {"Ann/0/-999999999999/h", 400}, {"Ann/0/2147483648/h", 400},
        {"Ann/-1/5/h", 400},         {"Ann/2147483648/5/h", 400},    {"Ann/0/2147483647/h", 200},
        {"Bob/0/0/h", 200},  // the sign-up's account entry
    };
    // Both number fields take 0 to 2147483647, the largest signed 32-bit value; one more, or a
    // minus sign, is refused.
    for (const auto& [path, status] : cases) EXPECT_EQ(Get(S + path).status, status) << path;
    EXPECT_EQ(WithoutDate(Read(scores, "/pipe-seconds")), "Ann|0|2147483647|h");
}

TEST_F(LeaderboardServiceTest, AccountsWithoutAResultDoNotUseUpTheRows) {
    // Five entries with value 0 meet a limit of three rows. On a board sorted upwards they would
    // come first and fill the reply if the limit were applied before they were left out.
    LeaderboardService few(store, {0, 1, 3});
    for (int i = 0; i < 5; ++i) Write(times, "/add/New" + std::to_string(i) + "/0/0/h");
    Write(times, "/add/Ann/0/6512/h");
    Write(times, "/add/Bob/0/7000/h");
    const auto reply = few.Handle("/lb/" + times.publicCode + "/pipe-seconds-asc", "127.0.0.1");
    EXPECT_EQ(reply.body.rfind("Ann|0|6512|h|", 0), 0u) << reply.body;
    EXPECT_NE(reply.body.find("\nBob|0|7000|h|"), std::string::npos) << reply.body;
    EXPECT_EQ(reply.body.find("New"), std::string::npos) << reply.body;
    // The page shows times in hundredths of a second: 6512 is 65.12 seconds, or 1:05.12.
    EXPECT_NE(few.Handle("/", "127.0.0.1").body.find("1:05.12"), std::string::npos);
}

TEST_F(LeaderboardServiceTest, ARateLimitPerAddress) {
    LeaderboardService limited(store, {2, 3, 1000});
    int refused = 0;
    // Each comparison adds 0 or 1. With a burst of 3, the first three of the ten requests pass and
    // seven get 429.
    for (int i = 0; i < 10; ++i) refused += limited.Handle("/lb/" + scores.publicCode + "/pipe-seconds", "10.0.0.1").status == 429;
    EXPECT_EQ(refused, 7);
    // A second address still gets its answer, so the count is kept per address and not for the
    // whole service.
    EXPECT_EQ(limited.Handle("/lb/" + scores.publicCode + "/pipe-seconds", "10.0.0.2").status, 200);
}

TEST_F(LeaderboardServiceTest, ThePageListsEveryBoardWithItsPositiveEntriesEscaped) {
    Write(scores, "/add/%3Cscript%3E/0/1234/secret-hash");
    Write(scores, "/add/NewAccount/0/0/h");
    Write(times, "/add/Ann/0/6512/h");
    const auto page = Get("/");
    EXPECT_EQ(page.contentType.rfind("text/html", 0), 0u);
    EXPECT_NE(page.body.find("<h2>High Scores</h2>"), std::string::npos);
    EXPECT_NE(page.body.find("<h2>Best Times</h2>"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;script&gt;"), std::string::npos);
    // This holds for the whole page, so the page's own markup cannot contain a plain script tag
    // either.
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_NE(page.body.find("1:05.12"), std::string::npos);
    EXPECT_EQ(page.body.find("NewAccount"), std::string::npos);
    EXPECT_EQ(page.body.find("secret-hash"), std::string::npos);
    EXPECT_EQ(page.body.find(scores.privateCode), std::string::npos);
}

// A store whose database is gone; its reason carries a row's values, as PostgreSQL's DETAIL does.
class FailingStore : public LeaderboardStore {
public:
    Board CreateBoard(const Board&) override { Fail(); }
    std::vector<Board> Boards() override { Fail(); }
    // The lookup of a code works, unlike the other calls, so that a request gets past the code
    // check and fails in the storage call behind it. Both codes lead to the same board, and any
    // other code is unknown.
    std::optional<Board> BoardWithCode(const std::string& code) override {
        if (code == std::string(24, 'a')) return Board{1, "High Scores", std::string(44, 'S'), code, false};
        if (code == std::string(44, 'S')) return Board{1, "High Scores", code, std::string(24, 'a'), false};
        return std::nullopt;
    }
    AddResult Add(std::int64_t, const Entry&) override { Fail(); }
    std::vector<Entry> Read(std::int64_t, bool, int) override { Fail(); }
    std::optional<Entry> ReadOne(std::int64_t, const std::string&) override { Fail(); }
    bool Delete(std::int64_t, const std::string&) override { Fail(); }

private:
    // Being noreturn lets the overrides above call it without returning a value of their own.
    [[noreturn]] static void Fail() {
        // The reason has a second line with a player's name and ends in a line feed, so logging it
        // unchanged would show the name and leave a blank line.
        throw std::runtime_error("PostgreSQL: ERROR:  no connection to the server\nDETAIL:  Key (name)=(Ann)\n");
    }
};

TEST(LeaderboardServiceLog, StorageFailuresLogNoCodesNorHashesAndOneLinePerKindASecond) {
    FailingStore store;
    std::ostringstream log;
    LeaderboardService service(store, {0, 1, 1000}, log);
    const std::string hash = "0123456789abcdef0123456789abcdef01234567";
    // Each round fails in three different ways, so 600 failures must shrink to one line per kind.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(service.Handle("/lb/" + std::string(44, 'S') + "/add/Ann/0/5/" + hash, "10.0.0.1").status, 500);
        service.Handle("/lb/" + std::string(24, 'a') + "/pipe-get/Ann/", "10.0.0.1");
        service.Handle("/", "10.0.0.1");
    }
    const std::string text = log.str();
    EXPECT_EQ(text.find(std::string(44, 'S')), std::string::npos) << text;
    EXPECT_EQ(text.find(hash), std::string::npos) << text;
    EXPECT_EQ(text.find("Ann"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;  // add, entry read, page
}

TEST(LeaderboardServiceLog, AHeldBackFailureIsCountedOnTheNextLine) {
    std::ostringstream out;
    FailureLog log(out);
    // Report is given the time of each failure, so the test can move past the one-second gap
    // without sleeping.
    const auto t0 = FailureLog::Clock::now();
    // The failures come at 0, 100, 200, 300 and 400 ms. The first is written at once and the other
    // four are only counted.
    for (int i = 0; i < 5; ++i) log.Report("add", "timeout", t0 + std::chrono::milliseconds(100 * i));
    // At 1100 ms more than a second has passed since the first line, so this one is written and
    // carries the count of four.
    log.Report("add", "timeout", t0 + std::chrono::milliseconds(1100));
    EXPECT_EQ(out.str(),
              "freecell-leaderboards: add failed: timeout\n"
              "freecell-leaderboards: add failed: timeout (and 4 more since the last line)\n");
}

}  // namespace
}  // namespace leaderboards
