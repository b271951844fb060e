// The saved-data file against .NET's own BinaryFormatter (Mono's), through the platform
// tests' program that builds the same record as SampleGameData.
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/ProgramRun.h"
#include "tests/game/app/save/SampleGameData.h"

namespace {

using Form = GameDataFile::Form;
using engine::platform_test::TemporaryFolder;

// Each test passes one Settings.dat between the game's code and the interop program, in a folder
// of its own. The program's output is part of the failure message, since with Run's default its
// standard error is in there too.
class DotNet : public ::testing::Test {
protected:
    // Without Mono the tests fail rather than being skipped. A fatal failure in SetUp keeps the
    // test body from running, so the empty result from SaveInterop is never judged.
    void SetUp() override {
#if !defined(FREECELL_MONO) || !defined(FREECELL_SAVE_INTEROP)
        FAIL() << "Mono (mono-mcs, mono-runtime) was not found at configure time: run "
                  "scripts/install-deps.sh and configure again";
#endif
    }
    // The second branch only keeps the file compiling when the two paths are undefined; its
    // default result has exit code -1, which the tests' check for 0 would reject.
    static ProgramRun SaveInterop(const std::string& command, const std::filesystem::path& file) {
#if defined(FREECELL_MONO) && defined(FREECELL_SAVE_INTEROP)
        return ProgramRun::Run({FREECELL_MONO, FREECELL_SAVE_INTEROP, command, file.string()});
#else
        (void)command;
        (void)file;
        return {};
#endif
    }
    TemporaryFolder folder_;
};

TEST_F(DotNet, ReadsTheFileTheGameSaves) {
    const auto file = folder_ / "Settings.dat";
    GameData saved = SampleGameData();
    // The sample sets no hash, so it is computed before writing; the dump below must show this
    // very string.
    saved.hashOfContents = GameDataFile::Hash(saved);
    ASSERT_TRUE(GameDataFile::WriteFile(file, saved, Form::Binary));
    const ProgramRun dump = SaveInterop("dump", file);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // The whole dump is compared, so order and spelling count. The capacity and version are those
    // of a .NET List filled by Add: three additions give version 3, and the first one already
    // makes room for 4.
    EXPECT_EQ(dump.output,
              "appBuildVersion \"2.4.1\"\n"
              "sfxVolume 0.8\n"
              "musicVolume 0.35\n"
              "ldb_playerName \"Zoë Ærøskøbing 🂡\"\n"
              "ldb_secretCode \"Ωmega-42\"\n"
              "hashOfContents \"" + saved.hashOfContents + "\"\n"
              "bestScore 1234\n"
              "totalWins 56\n"
              "goldAmount 2147483647\n"
              "autoHintEnabled True\n"
              "autoCompleteEnabled False\n"
              "tapToMoveEnabled True\n"
              "currentLanguage Russian 30\n"
              "tutorialShown True\n"
              "lastDailyGiftDateString null\n"
              "selectedTheme_Background \"Green Felt\"\n"
              "selectedTheme_Cards \"Классика\"\n"
              "unlockedThemes_Backgrounds [\"Green Felt\", \"Blue\", \"Рубин\"] capacity 4 version 3\n"
              "unlockedThemes_Cards [\"Классика\", \"Neon\"] capacity 4 version 2\n"
              "selected background is the list's first True\n");
}

TEST_F(DotNet, TheGameReadsAFileDotNetWrote) {
    const auto file = folder_ / "Settings.dat";
    const ProgramRun written = SaveInterop("write", file);
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // The last argument asks for the hash check: the same file is accepted with false and refused
    // with true further down.
    const GameDataFile::Loaded loaded = GameDataFile::Load(file, Form::Binary, false);
    ASSERT_EQ(loaded.outcome, GameDataFile::Loaded::Outcome::Accepted) << loaded.error;
    EXPECT_EQ(*loaded.record, SampleGameData());
    // It carries no hash, so a release build starts afresh from it.
    EXPECT_EQ(GameDataFile::Load(file, Form::Binary, true).outcome, GameDataFile::Loaded::Outcome::Refused);
}

}  // namespace
