// The daily gift with the wall clock moved by hand: a first launch waits a whole day, the
// gift comes once when the interval has passed however long ago that was, closing the popup
// in any way pays it, a saved date that cannot be read starts the wait afresh instead of
// failing, and the date of the last gift never moves back: turning the clock back only delays
// the next gift.
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/DailyGift.h"
#include "game/play/GameManager.h"
#include "tests/support/GameTestFixture.h"

namespace {

using namespace std::chrono_literals;

// These tests replace the wall clock with one they move by hand and watch when the gift popup
// opens and what it pays. Launch puts a saved date into GDManager and starts the screen; MoveClock
// then shifts the wall clock and runs a little game time so that the game notices. The two clocks
// are separate: running game time leaves the wall clock where it is, which is why waits can be
// checked to the exact hour. The popup is found among the open ones by its DailyGift component.
engine::DateTime At(const char* iso) { return engine::DateTime::ParseIso(iso).value(); }

class DailyGiftTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // A fixed starting moment makes the stored dates predictable, so they can be compared as
        // text.
        clock = std::make_shared<engine::TestClock>(At("2026-12-24T09:00:00"));
        engine::Clock::SetCurrent(clock);
    }
    void TearDown() override {
        // The clock is shared by the whole process, so it is taken out here and does not reach the
        // next test.
        engine::Clock::SetCurrent(nullptr);
        GameTestFixture::TearDown();
    }
    GDManager& Data() { return *GDManager::Instance(); }
    void Launch(std::optional<std::string> savedDate) {
        // Has to be set before the screen starts, because the game reads it at launch. nullopt
        // stands for a player who has no saved date yet.
        Data().lastDailyGiftDateString = std::move(savedDate);
        StartGameScreen();
    }
    PopUp* GiftPopup() {
        for (PopUp* p : PopUp::OpenPopups())
            if (p->GetNode()->GetComponent<DailyGift>()) return p;
        return nullptr;
    }
    int OpenGiftPopups() {
        int n = 0;
        for (PopUp* p : PopUp::OpenPopups()) n += p->GetNode()->GetComponent<DailyGift>() ? 1 : 0;
        return n;
    }
    // Moves the wall clock and lets a few clock ticks see it.
    void MoveClock(std::chrono::milliseconds by) {
        // The wall clock jumps in one step; the frames run afterwards give the game's periodic
        // check time to see the new hour.
        clock->Advance(by);
        Advance(0.7f);
    }
    int ShownReward() {
        Advance(1.5f);  // the label has counted up
        // Read any earlier, the label would show a number from the middle of the count. A gift
        // popup must be open, since its pointer is not checked.
        return std::stoi(GiftPopup()->GetNode()->GetComponent<DailyGift>()->rewardAmountLabel->text());
    }
    // Turns an ISO text into the form the game saves: 2026-12-24T09:00:00 becomes 12/24/2026
    // 09:00:00.
    static std::string Text(const char* iso) { return engine::Culture::Current().FormatGeneral(At(iso)); }

    std::shared_ptr<engine::TestClock> clock;
};

TEST_F(DailyGiftTest, AFirstLaunchStoresNowAndWaitsOneWholeInterval) {
    Launch(std::nullopt);
    EXPECT_EQ(Data().lastDailyGiftDateString, "12/24/2026 09:00:00");
    EXPECT_EQ(Game().TimeUntilNextGift(), 24h) << "the test clock stands still until moved";
    // Five seconds short of the interval nothing may open; the next step reaches exactly 24 hours,
    // which already counts as passed.
    MoveClock(24h - 5s);
    EXPECT_EQ(GiftPopup(), nullptr);
    MoveClock(5s);
    ASSERT_NE(GiftPopup(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the gift popup pauses, so no second one opens";
}

TEST_F(DailyGiftTest, TheGiftComesOnceHoweverManyDaysHavePassedAndPaysWhenClosed) {
    Data().goldAmount = 10;
    // From the 20th at 08:00 to the 24th at 09:00 is four days and an hour, so four whole
    // intervals have gone by, yet one popup is expected.
    Launch(Text("2026-12-20T08:00:00"));
    Advance(0.5f);
    ASSERT_EQ(OpenGiftPopups(), 1) << "four days late, one gift";
    const int reward = ShownReward();
    // The amount varies, so the test checks its range, 50 to 149, and uses the number shown for
    // the sums that follow.
    EXPECT_GE(reward, 50);
    EXPECT_LT(reward, 150);
    EXPECT_EQ(Data().goldAmount, 10) << "paid when it closes";
    Tap(CenterOf(GiftPopup()->GetNode()->Find("Content/Panel/Body/Collect")));
    Advance(0.5f);
    EXPECT_EQ(OpenGiftPopups(), 0);
    EXPECT_EQ(Data().goldAmount, 10 + reward);
    const std::string paidAt = *Data().lastDailyGiftDateString;
    EXPECT_EQ(engine::Culture::Current().ParseGeneral(paidAt), clock->LocalNow())
        << "the wait starts again from the moment it closed";
    // The wall clock stood still while the popup closed, so 23 hours plus one hour is exactly one
    // interval from the payment.
    MoveClock(23h);
    EXPECT_EQ(OpenGiftPopups(), 0);
    MoveClock(1h);
    EXPECT_EQ(OpenGiftPopups(), 1);
}

TEST_F(DailyGiftTest, ATouchOutsideThePopupStillPaysAndTheCallbackRuns) {
    Launch(std::nullopt);
    int rewarded = 0;
    // Opened by a direct call, so the callback can be passed in and no waiting is needed.
    Game().ShowDailyGift([&] { ++rewarded; });
    const int reward = ShownReward();
    // A point near the corner of the screen, outside the popup's panel.
    Tap({20, 20});
    Advance(0.5f);
    EXPECT_EQ(OpenGiftPopups(), 0);
    EXPECT_EQ(Data().goldAmount, reward);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(DailyGiftTest, ADateThatCannotBeReadStartsTheWaitNow) {
    const char* saved[] = {"yesterday", "24.12.2026 09:00:00", "12/24/2026 09:00:00 PM", ""};
    for (const char* text : saved) {
        SCOPED_TRACE(text);
        Launch(text);
        Advance(1);
        EXPECT_EQ(OpenGiftPopups(), 0) << "no gift at launch";
        const auto stored = engine::Culture::Current().ParseGeneral(Data().lastDailyGiftDateString.value_or(""));
        ASSERT_TRUE(stored);
        EXPECT_LE(clock->LocalNow() - *stored, 5s) << "reset to now";
        MoveClock(24h);
        EXPECT_EQ(OpenGiftPopups(), 1) << "a day later the gift comes";
        GiftPopup()->ClosePopupInstantly();
        Advance(0.2f);
    }
}

TEST_F(DailyGiftTest, ASavedDateInTheFutureIsKeptAndDelaysTheNextGift) {
    Launch(Text("2026-12-25T09:00:00"));  // a day ahead of the clock
    Advance(1);
    EXPECT_EQ(Data().lastDailyGiftDateString, Text("2026-12-25T09:00:00")) << "the date never moves back";
    MoveClock(47h);
    EXPECT_EQ(OpenGiftPopups(), 0) << "the wait runs from that date";
    MoveClock(1h);
    EXPECT_EQ(OpenGiftPopups(), 1);
}

// Two dates a day apart, switched back and forth: one gift, not one at every switch.
TEST_F(DailyGiftTest, TurningTheClockBackAndForthGivesNoFurtherGift) {
    Data().goldAmount = 0;
    Launch(Text("2026-12-23T09:00:00"));
    Advance(0.5f);
    ASSERT_EQ(OpenGiftPopups(), 1);
    const int reward = ShownReward();
    Tap(CenterOf(GiftPopup()->GetNode()->Find("Content/Panel/Body/Collect")));
    Advance(0.5f);
    ASSERT_EQ(Data().goldAmount, reward);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        MoveClock(-24h);
        EXPECT_EQ(OpenGiftPopups(), 0);
        MoveClock(24h);
        EXPECT_EQ(OpenGiftPopups(), 0);
    }
    // A new screen (a relaunch) reads the same date from the saved data.
    MoveClock(-24h);
    StartGameScreen();
    MoveClock(24h);
    EXPECT_EQ(OpenGiftPopups(), 0);
    EXPECT_EQ(Data().goldAmount, reward) << "one gift in all";
    MoveClock(24h);
    EXPECT_EQ(OpenGiftPopups(), 1) << "the next gift a whole interval after the last";
}

}  // namespace
