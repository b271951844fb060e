// The app in the background (the desktop window minimised, the phone's home button): the
// game's clock, its time penalty and the automatic hint wait for it to come back.
#include "engine/tween/TweenRegistry.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

using Background = HeadlessGame;

TEST_F(Background, ClockPenaltyAndAutomaticHintStandStillUntilTheAppComesBack) {
    Do("wait 2.5");
    Do("dragcard " + Do("state")["hint"]["card"].get<std::string>() + " " +
       Do("state")["hint"]["target"].get<std::string>());
    const json before = Do("state");
    Do("pause");
    Do("wait 40");  // past the automatic hint (12 s) and several penalties
    const json paused = Do("state");
    EXPECT_EQ(paused["time"], before["time"]);
    EXPECT_EQ(paused["score"], before["score"]);
    EXPECT_FALSE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID));
    EXPECT_EQ(paused["timeScale"], 1) << "the game's own time scale is left alone";

    Do("resume");
    Do("wait 13");
    const json back = Do("state");
    EXPECT_GT(back["time"].get<double>(), before["time"].get<double>() + 12);
    EXPECT_TRUE(engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID)) << "the hint runs again";
}

}  // namespace
