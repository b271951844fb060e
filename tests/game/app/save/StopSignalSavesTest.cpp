// The headless game stopped by SIGTERM or SIGINT, as a system or a terminal stops it, saves as
// the windowed game does, whether it waits for a line or is in the middle of a long command.
#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tools/monkey/DriverProcess.h"

namespace {

using engine::platform_test::TemporaryFolder;

TEST(StopSignal, TheHeadlessGameSavesAndEndsNormally) {
    const GameDataFile::Form form = MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary;
    const struct {
        int signal;
        bool duringALongWait;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        SCOPED_TRACE(c.duringALongWait);
        TemporaryFolder folder;
        DriverProcess game(FREECELL_GAME, {"--headless", "--data-dir", folder.Path().string()},
                           (folder / "stderr").string());
        ASSERT_TRUE(game.Ask("frames 30", 60)) << game.Failure();
        if (c.duringALongWait) {
            game.Ask("wait 3600", 0);  // sent; its answer is not waited for
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        game.Signal(c.signal);
        EXPECT_EQ(game.Finish(60), "exit 0");
        const auto file = folder / (form == GameDataFile::Form::Json ? "Settings.json" : "Settings.dat");
        EXPECT_EQ(GameDataFile::Load(file, form, true).outcome, GameDataFile::Loaded::Outcome::Accepted);
    }
}

}  // namespace
