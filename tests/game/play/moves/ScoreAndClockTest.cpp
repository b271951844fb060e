// The game clock with its time rule, the top labels, and the duration formats.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/app/MyUtil.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "tests/support/GameTestFixture.h"

namespace {

using TimeFormat = MyUtil::TimeFormat;

// Duration texts are compared with a table, then the game clock is run frame by frame and its
// readings are set against score and labels. ScoreAndClock adds 100 points before each test, so
// time penalties are not swallowed by the floor at zero. Watch runs 60 frames for a second and
// keeps an entry for every change of the clock, not for every frame, so neighbouring entries are
// neighbouring ticks.
TEST(TimeFormats, EveryFormatRoundsToTheMillisecondAndShowsItsFields) {
    // Rounding stops at the millisecond and smaller fields are cut: 3725.678 gives .6 and .67, and
    // 3599.9 stays 59:59, but 59.9996 becomes 60000 ms and so 1:00. The last text is 9.2e15 s,
    // which is the cap of 9.2e18 ms.
    struct Case {
        float seconds;
        TimeFormat format;
        const char* text;
    } cases[] = {
        {90060, TimeFormat::h_mm, "1:01"},  // 1 day 1 h 1 min: the day is dropped
        {3725, TimeFormat::h_mm_ss, "1:02:05"},
        {3725.678f, TimeFormat::h_mm_ss_t, "1:02:05.6"},
        {3725.678f, TimeFormat::h_mm_ss_tt, "1:02:05.67"},
        {75.4f, TimeFormat::m_ss, "1:15"},
        {59.9996f, TimeFormat::m_ss, "1:00"},  // less than half a millisecond short of a minute
        {7500, TimeFormat::m_ss, "125:00"},    // total minutes, not the minutes field
        {3599.9f, TimeFormat::mm_ss, "59:59"},
        {5, TimeFormat::mm_ss, "00:05"},
        {65.25f, TimeFormat::mm_ss_t, "01:05.2"},
        {65.25f, TimeFormat::mm_ss_tt, "01:05.25"},
        {0, TimeFormat::h_mm_ss_tt, "0:00:00.00"},
        {65.25f, static_cast<TimeFormat>(8), ""},
        // Past what a count of milliseconds holds the span stops at its end, never wraps.
        {9.3e18f, TimeFormat::m_ss, "153333333333333:20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtil::ConvertSecondsToString(c.seconds, c.format), c.text)
            << c.seconds << " s as format " << static_cast<int>(c.format);
}

class ScoreAndClock : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
        scoring = engine->Scenes().FindObjectOfType<ScoreManager>(true);
        ASSERT_NE(scoring, nullptr);
        Game().UpdateScore(100, true);
    }
    struct Tick {
        float time;
        int score;
    };
    // The clock's readings, frame by frame, for `seconds`.
    std::vector<Tick> Watch(float seconds) {
        std::vector<Tick> ticks;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            GameTestFixture::Tick();
            // The first reading is stored even if the clock has not moved yet, so it serves as the
            // base for the first comparison.
            if (ticks.empty() || ticks.back().time != Game().PlayTime()) ticks.push_back({Game().PlayTime(), Game().Score()});
        }
        return ticks;
    }
    ScoreManager* scoring = nullptr;
};

TEST_F(ScoreAndClock, TimeCostsAPointOnTheFirstTickAtOrAfterEachPeriod) {
    const std::vector<Tick> ticks = Watch(25);
    // 25 s / 0.33 s is about 75 ticks; asking for more than 70 leaves room for ticks that wait for
    // the next frame.
    ASSERT_GT(ticks.size(), 70u);
    std::vector<std::size_t> penalties;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].time - ticks[i - 1].time, 0.33f, 1.0f / 60) << "ticks every 0.33 s";
        if (ticks[i].score != ticks[i - 1].score) {
            EXPECT_EQ(ticks[i].score, ticks[i - 1].score - 1);
            penalties.push_back(i);
        }
    }
    ASSERT_EQ(penalties.size(), 2u);
    // The period is measured from the tick that last charged a point, not from multiples of the
    // period, so a late tick shifts the following ones.
    float reference = 0;
    for (std::size_t i : penalties) {
        // The charging tick has reached the period and the tick before it has not, which pins the
        // penalty to the first possible tick.
        EXPECT_GE(ticks[i].time - reference, scoring->xSecondsToPass);
        EXPECT_LT(ticks[i - 1].time - reference, scoring->xSecondsToPass);
        reference = ticks[i].time;
    }
}

TEST_F(ScoreAndClock, TimeRuleSwitchedOffNeverChangesTheScore) {
    // A zero here turns the time rule off while the clock goes on.
    scoring->everyXSeconds = 0;
    Watch(25);
    EXPECT_EQ(Game().Score(), 100);
}

TEST_F(ScoreAndClock, PausedTimeIsNotCounted) {
    Watch(1);
    const float before = Game().PlayTime();
    engine::Time::SetTimeScale(0);
    // Twenty seconds of frames would be long enough to cost a point if paused time counted.
    Watch(20);
    EXPECT_EQ(Game().PlayTime(), before);
    EXPECT_EQ(Game().Score(), 100);
    engine::Time::SetTimeScale(1);
    Watch(1);
    EXPECT_GT(Game().PlayTime(), before);
}

TEST_F(ScoreAndClock, TopLabelsShowScoreMovesAndTime) {
    Watch(75.4f);
    EXPECT_EQ(Game().timeLabel->text(), "1:15");
    EXPECT_EQ(Game().scoreLabel->text(), std::to_string(Game().Score()));
    // Seven periods end within 75.4 s, one point each.
    EXPECT_EQ(Game().Score(), 100 - 7);
    EXPECT_EQ(Game().moveLabel->text(), "0");
}

}  // namespace
