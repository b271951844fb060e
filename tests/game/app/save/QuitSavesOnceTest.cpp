// The game as shipped, run headless: it saves when it is sent to the background and when it
// quits, once each, and otherwise only when a saved value changes (here none does).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/ProgramRun.h"

namespace {

using engine::platform_test::TemporaryFolder;

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

struct Session {
    const char* script;
    int saves;
};

TEST(GameRun, SavesOnceAtEachPauseAndOnceAtTheEnd) {
    const Session sessions[] = {
        {"frames 30\nquit\n", 1},
        {"frames 30\n", 1},  // the end of input quits too
        {"pause\npause\nframes 5\nresume\nresume\nframes 5\nquit\n", 2},
    };
    const GameDataFile::Form form = MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary;
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.script);
        TemporaryFolder folder;
        ASSERT_TRUE(engine::Files::WriteAtomically(folder / "script", std::string(session.script)));
        const ProgramRun run = ProgramRun::Run(
            {FREECELL_GAME, "--headless", "--data-dir", folder.Path().string(), "--script", (folder / "script").string()},
            "FREECELL_LOG=1");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(run.output, "Saved data written"), session.saves) << run.output;
        const auto file = folder / (form == GameDataFile::Form::Json ? "Settings.json" : "Settings.dat");
        EXPECT_EQ(GameDataFile::Load(file, form, true).outcome, GameDataFile::Loaded::Outcome::Accepted);
    }
}

}  // namespace
