// The reply format and the request gate, without a network.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/leaderboards/GKManager.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Fields are split at "|": name first, value third, text fourth, date fifth. The blank line is
// skipped, so five lines give four scores, and fields missing from a short row such as Bob's stay
// empty or 0.
TEST(GKManagerParsing, RowsBecomeScoresFieldByField) {
    const auto scores = GKManager::ScoresToArray("Ann|0|1234|abc|d\nBob\n\nCy|7|x1|t\nDi|0|-5|||extra\n");
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 4u);
    const auto& ann = (*scores)[0];
    EXPECT_EQ(ann.playerName, "Ann");
    EXPECT_EQ(ann.score, 1234);
    // The value counts hundredths: 1234 is 12.34 s.
    EXPECT_FLOAT_EQ(ann.Seconds(), 12.34f);
    EXPECT_EQ(ann.shortText, "abc");
    EXPECT_EQ(ann.dateString, "d");
    const auto& bob = (*scores)[1];
    EXPECT_EQ(bob.score, 0);
    EXPECT_EQ(bob.Seconds(), 0);
    EXPECT_EQ(bob.shortText, "");
    EXPECT_EQ(bob.dateString, "");
    EXPECT_EQ((*scores)[2].score, 0) << "a third field that is not a number";
    EXPECT_EQ((*scores)[2].shortText, "t");
    EXPECT_EQ((*scores)[3].score, -5);
    EXPECT_EQ((*scores)[3].shortText, "");
}

// A good reply without rows gives an empty list and no array, while a failed one has neither, so
// the two can be told apart.
TEST(GKManagerParsing, ABodyWithoutRowsHasNoArrayAndAnEmptyList) {
    for (const char* body : {"", "\n", "\n\n\n"}) {
        const GKManager::WebResponse r(body, false, std::nullopt);
        EXPECT_FALSE(r.scoresArray) << body;
        ASSERT_TRUE(r.scoresList);
        EXPECT_TRUE(r.scoresList->empty());
    }
    // The body holds a valid row, but the error flag wins and it is not parsed.
    const GKManager::WebResponse failed("Ann|0|1|h|d", true, "text");
    EXPECT_FALSE(failed.scoresArray);
    EXPECT_FALSE(failed.scoresList);
    EXPECT_EQ(failed.errorText, "text");
}

// The whole text must be a number, apart from spaces around it; otherwise the result is 0.
// 99999999999 does not fit an int and gives 0, while 2147483647 is the largest that does.
TEST(GKManagerParsing, CheckIntIsLenientAndErrorsAreFoundAnywhere) {
    const std::pair<const char*, int> cases[] = {{"42", 42},     {" 42 ", 42}, {"-7", -7},  {"+7", 7},
                                                 {"4x", 0},      {"", 0},      {"1.5", 0},  {"99999999999", 0},
                                                 {"+-3", 0},     {"2147483647", 2147483647}};
    for (const auto& [text, value] : cases) EXPECT_EQ(GKManager::CheckInt(text), value) << text;
    // The marker is found on the second line too, but it is case-sensitive, and the bare word
    // "error" does not count.
    EXPECT_TRUE(GKManager::WebResponseHasErrors("Ann|0|1\nerror unknown board"));
    EXPECT_FALSE(GKManager::WebResponseHasErrors("error"));
    EXPECT_FALSE(GKManager::WebResponseHasErrors("Error here"));
}

class GKManagerGate : public GameTestFixture {};

TEST_F(GKManagerGate, RequestsStartedTogetherPassAtLeastTheDelayApartAndNotBeforeItAfterCreation) {
    GKManager* client = GKManager::Instance();
    const float created = engine::Time::unscaledTime();
    std::vector<float> passed;
    // Kept in a named variable because a coroutine made from a lambda reaches its captures through
    // the lambda object, which has to outlive all three routines.
    auto wait = [&]() -> engine::Routine {
        co_await client->WaitForWebRequestDelay();
        passed.push_back(engine::Time::unscaledTime());
    };
    client->StartCoroutine(wait());
    client->StartCoroutine(wait());
    client->StartCoroutine(wait());
    // 120 frames of 1/60 s are 2 s, ample for three gaps of 0.35 s.
    Tick(120);
    ASSERT_EQ(passed.size(), 3u);
    // The small allowance covers float rounding in the clock.
    EXPECT_GE(passed[0] - created, 0.35f - 1e-4f);
    EXPECT_GE(passed[1] - passed[0], 0.35f - 1e-4f);
    EXPECT_GE(passed[2] - passed[1], 0.35f - 1e-4f);
    // Three gaps make 1.05 s, so the limit leaves 0.15 s for waits that end on a whole frame.
    EXPECT_LT(passed[2] - created, 1.2f) << "the gate spaces requests, it does not stall them";
}

}  // namespace
