// When the main loop draws and how long it sleeps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/MainLoopPolicy.h"

namespace engine::test {
namespace {

using Wait = MainLoopPolicy::Wait;

// Each state holds whether something is running, whether the picture changed, and the seconds
// until the next scheduled call, if there is one. A running tween or a change asks for the next
// frame whatever is scheduled: the second row ignores its 0.5. A call overdue by 0.01 s gives a
// timeout of 0, not a negative one.
TEST(MainLoopPolicy, DrawsChangedFramesAndSleepsWhenIdle) {
    struct Case {
        const char* situation;
        MainLoopPolicy::State state;
        bool draw;
        Wait wait;
        double timeout;
    };
    const Case cases[] = {
        {"a tween runs, nothing changed yet", {true, false, std::nullopt}, false, Wait::NextFrame, 0},
        {"a tween moved a card", {true, true, 0.5}, true, Wait::NextFrame, 0},
        // Something changed without a tween (a component's Update): look again next frame.
        {"changed, nothing runs", {false, true, std::nullopt}, true, Wait::NextFrame, 0},
        {"idle, the clock ticks in 0.33 s", {false, false, 0.33}, false, Wait::InputOrTimeout, 0.33},
        {"idle, a call already due", {false, false, -0.01}, false, Wait::InputOrTimeout, 0},
        {"idle, nothing scheduled", {false, false, std::nullopt}, false, Wait::Input, 0},
    };
    for (const Case& c : cases) {
        const auto d = MainLoopPolicy::Decide(c.state);
        EXPECT_EQ(d.draw, c.draw) << c.situation;
        EXPECT_EQ(d.wait, c.wait) << c.situation;
        EXPECT_DOUBLE_EQ(d.timeout, c.timeout) << c.situation;
    }
}

// The same 12 s count differently. With a tween running the next step is capped, so a late frame
// cannot make it jump; after an idle sleep the step must cover the whole 12 s.
TEST(MainLoopPolicy, TheClockCatchesUpOnlyWithAnIdleSleep) {
    EXPECT_DOUBLE_EQ(MainLoopPolicy::Decide({true, true, 12.0}).maxNextDelta, MainLoopPolicy::kMaxFrameDelta);
    // Sleeping 12 s for the automatic hint must bring the clock to it in one step.
    EXPECT_GE(MainLoopPolicy::Decide({false, false, 12.0}).maxNextDelta, 12.0);
    EXPECT_LT(MainLoopPolicy::Decide({false, false, 12.0}).maxNextDelta, 13.0);
    // With nothing scheduled the sleep has no known length, so the step has no bound.
    EXPECT_TRUE(std::isinf(MainLoopPolicy::Decide({false, false, std::nullopt}).maxNextDelta));
}

TEST(MainLoopPolicy, FramesKeepTheRateWithoutDrift) {
    // Each frame starts a little late (the sleep overshoots) and costs a few milliseconds:
    // the hundredth frame is still due exactly a hundred intervals after the first.
    double due = 0;
    for (int frame = 0; frame < 100; ++frame) due = MainLoopPolicy::NextFrameStart(due, due + 0.0007, 60);
    EXPECT_NEAR(due, 100.0 / 60, 1e-9);
    EXPECT_NEAR(MainLoopPolicy::NextFrameStart(0, 0, 30), 1.0 / 30, 1e-12);
    EXPECT_NEAR(MainLoopPolicy::NextFrameStart(0, 0, -1), 1.0 / 60, 1e-12) << "no rate set: 60";
    // A frame late by a little is caught up (the next is due on time); after an idle wait the
    // schedule starts again from the late frame, rather than racing to make up the frames missed.
    EXPECT_NEAR(MainLoopPolicy::NextFrameStart(1.0, 1.01, 60), 1.0 + 1.0 / 60, 1e-12);
    EXPECT_NEAR(MainLoopPolicy::NextFrameStart(1.0, 5.0, 60), 5.0 + 1.0 / 60, 1e-12);
}

}  // namespace
}  // namespace engine::test
