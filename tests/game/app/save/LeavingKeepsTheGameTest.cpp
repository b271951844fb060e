// Leaving the app (quitting, or going to the background and being killed there) writes the
// game in progress as it stands: a hint's point and the last second of the clock are not
// given back at the next launch.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/GameProgram.h"

namespace {

using engine::platform_test::TemporaryFolder;
using json = nlohmann::json;

const std::string kHint = "tapnode RootCanvas/GameplayArea/BottomPanel/Hint";
constexpr double kTick = 0.34;  // the clock's step

struct Leaving {
    const char* how;
    bool killedInTheBackground;  // else it quits
};

TEST(LeavingKeepsTheGame, AHintsPointAndTheClockSurviveQuittingAndTheBackground) {
    const Leaving ways[] = {{"quitting", false}, {"killed in the background", true}};
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.how);
        TemporaryFolder folder;
        json before;
        {
            GameProgram game(folder.Path(), 7);
            before = game.ToTheTable();
            ASSERT_TRUE(game.PlaySolution(0, 8));
            before = game.State();
            ASSERT_GE(before["score"].get<int>(), 2) << "a score that can lose a point";
            // The move just made is on disk; the hint and the clock's last frames are not yet.
            game.Do("wait 0.5");
            game.Do(kHint);
            game.Do("frames 2");
            before = game.State();
            if (way.killedInTheBackground) {
                game.Do("pause");
                game.Kill();
            } else {
                EXPECT_EQ(game.Finish(), "exit 0") << "the end of input quits";
            }
        }
        GameProgram game(folder.Path(), 8);
        const json after = game.ToTheTable();
        EXPECT_EQ(after["moves"], before["moves"]);
        EXPECT_LE(after["score"].get<int>(), before["score"].get<int>()) << "the hint's point is not given back";
        EXPECT_GE(after["time"].get<double>(), before["time"].get<double>() - kTick / 2)
            << "the clock goes on from where the app left";
    }
}

}  // namespace
