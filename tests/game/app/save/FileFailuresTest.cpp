// The game as shipped (the developer's log off) says on standard error every file it keeps that
// it cannot read or write, with the reason: a file that cannot be read is kept aside and named,
// and the rest of what the player has loads all the same; a write that fails is said once for
// each kind of failure, not at every attempt.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using engine::platform_test::TemporaryFolder;

// Each test prepares a data folder inside a temporary one, runs the game on it as a separate
// process with a script of driver commands, and judges the run by its exit code, its combined
// output and what is left in the folder. Seeding and damage have to be done before Play, since the
// program reads the folder itself. The form and name of the saved data file follow the build of
// this test, so the game has to be built the same way to open the seeded file.
GameDataFile::Form BuildForm() { return MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary; }
fs::path SettingsFile(const fs::path& dir) {
    return dir / (BuildForm() == GameDataFile::Form::Json ? "Settings.json" : "Settings.dat");
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    // Searching on from one character past the last match also counts overlapping ones: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

void SeedGold(const fs::path& dir, int gold) {
    GameData record = GameData::WithoutThemes();
    record.goldAmount = gold;
    record.tutorialShown = true;
    record.selectedTheme_Background = "Green";
    record.selectedTheme_Cards = "Classic";
    // Taken after the last field is set, because a hash of earlier values would not match the
    // record written.
    record.hashOfContents = GameDataFile::Hash(record);
    ASSERT_TRUE(GameDataFile::WriteFile(SettingsFile(dir), record, BuildForm()));
}

// The game's run of `script`; its standard output and error together.
ProgramRun Play(const fs::path& dir, const std::string& script, const std::string& shellPrefix = "") {
    // The script lies beside the data folder, not in it, so the game finds only what the test put
    // there.
    EXPECT_TRUE(engine::Files::WriteAtomically(dir.parent_path() / "script", script));
    return ProgramRun::Run({FREECELL_GAME, "--headless", "--data-dir", dir.string(), "--script",
                            (dir.parent_path() / "script").string()},
                           shellPrefix);
}

int LastGold(const std::string& output) {
    int gold = -1;
    for (size_t start = 0; start < output.size();) {
        const size_t end = output.find('\n', start);
        // With exceptions off, a line that is not JSON, such as a message from standard error,
        // gives a discarded value that is no object and is skipped.
        const auto line = nlohmann::json::parse(output.substr(start, end - start), nullptr, false);
        if (line.is_object() && line.contains("gold") && line["gold"].is_number()) gold = line["gold"];
        // Has to come before the step below: npos + 1 wraps to 0 and would start the scan over
        // without end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return gold;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void Garbage(const fs::path& file) { ASSERT_TRUE(engine::Files::WriteAtomically(file, std::string("{\"version\": 1, \"deal\": ["))); }
// A folder with something in it cannot be cleared by a plain remove, and its contents must not be
// lost.
void Folder(const fs::path& file) {
    fs::create_directories(file);
    ASSERT_TRUE(engine::Files::WriteAtomically(file / "inside", std::string("kept")));
}
// Opening a pipe for reading normally blocks until a writer comes, and none does here, so a game
// that simply opened it would hang.
void Pipe(const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }

TEST(FileFailures, AFileThatCannotBeReadIsNamedKeptAsideAndTheRestLoads) {
    const Damage damages[] = {
        {"GameInProgress.json", Garbage}, {"GameInProgress.json", Folder}, {"KeyValueStore.json", Garbage},
        {"Preferences.json", Folder},     {"Preferences.json", Pipe},      {"Statistics.json", Garbage},
        {"Statistics.json", Pipe},        {"settings.json", Garbage},
    };
    for (const Damage& damage : damages) {
        // A fresh folder for each case, so a file kept aside by an earlier one cannot satisfy the
        // checks.
        TemporaryFolder folder;
        const fs::path dir = folder / "data";
        fs::create_directories(dir);
        const fs::path file = dir / damage.name;
        SCOPED_TRACE(file.string());
        SeedGold(dir, 123);
        damage.make(file);
        // The first Play leaves the main menu and the second answers the new game popup; state
        // then prints the gold that LastGold looks for.
        const ProgramRun run = Play(dir, "tapbutton Play\nwait 1\ntapbutton Play\nwait 2\nstate\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("FreeCell: " + file.string() + " is refused ("), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("kept aside as " + file.string() + ".unreadable"), std::string::npos) << run.output;
        // symlink_status looks at the entry without opening it, so a pipe or a folder counts as
        // well as a file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(file.string() + ".unreadable"))));
        EXPECT_EQ(LastGold(run.output), 123) << "the saved data loads all the same";
    }
}

TEST(FileFailures, ARefusedSavedDataFileIsNamedAndKeptAsideBeforeTheFirstWrite) {
    TemporaryFolder folder;
    const fs::path dir = folder / "data";
    fs::create_directories(dir);
    Garbage(SettingsFile(dir));
    const ProgramRun run = Play(dir, "frames 5\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("saved data " + SettingsFile(dir).string() + " refused ("), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("kept aside as " + SettingsFile(dir).string() + ".unreadable"), std::string::npos);
    EXPECT_TRUE(fs::exists(SettingsFile(dir).string() + ".unreadable"));
}

// Every write fails as on a full disk: each file is named once with the reason, not at every
// move and second of play.
TEST(FileFailures, AFailedWriteIsNamedOnceForEachKindOfFailure) {
    TemporaryFolder folder;
    const fs::path dir = folder / "data";
    fs::create_directories(dir);
    // The limit of 0 makes file writes fail in the game's process only. Without the trap, SIGXFSZ
    // would end the game at its first write; ignored, it leaves the write to fail with EFBIG, the
    // "File too large" expected below.
    const ProgramRun run = Play(dir, "tapbutton Play\nwait 1\nkey back\nwait 4\npause\nresume\nquit\n",
                                "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const fs::path& file : {SettingsFile(dir), dir / "GameInProgress.json"}) {
        SCOPED_TRACE(file.string());
        // Exactly 1 catches both a silent failure and a message repeated at later attempts.
        EXPECT_EQ(Count(run.output, "FreeCell: progress NOT saved in " + file.string() + " ("), 1) << run.output;
        EXPECT_NE(run.output.find(file.string() + ": File too large"), std::string::npos) << "the reason";
    }
}

}  // namespace
