// The support tool reads and writes the files the game does, through the game's own code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/ProgramRun.h"
#include "tests/game/app/save/SampleGameData.h"

namespace {

using Form = GameDataFile::Form;
using engine::platform_test::TemporaryFolder;

// Takes the arguments by value because the tool's path is put in front of them. Standard error is
// dropped unless asked for, so that a test can compare standard output exactly.
ProgramRun SaveTool(std::vector<std::string> arguments, bool withErrors = false) {
    arguments.insert(arguments.begin(), FREECELL_SAVETOOL);
    return ProgramRun::Run(arguments, "", withErrors);
}

// Works on its own copy, so the caller's record keeps the hash it had, even an outdated one.
GameData Hashed(GameData record) {
    record.hashOfContents = GameDataFile::Hash(record);
    return record;
}

TEST(SaveTool, DumpsTheRecordAndRecomputesItsHash) {
    TemporaryFolder folder;
    const auto file = (folder / "Settings.dat").string();
    const GameData saved = Hashed(SampleGameData());
    ASSERT_TRUE(GameDataFile::WriteFile(file, saved, Form::Binary));
    ProgramRun run = SaveTool({"dump", file});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, GameDataFile::ToJson(saved) + "\nhash matches\n");

    // The edited record keeps the hash made for the old gold amount, so the stored and computed
    // values differ. The tool still reads such a file and ends with 1; the tests further down
    // expect 2 for what it cannot read.
    GameData edited = saved;
    edited.goldAmount = 7;
    ASSERT_TRUE(GameDataFile::WriteFile(file, edited, Form::Binary));
    run = SaveTool({"dump", file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("hash does not match: stored \"" + saved.hashOfContents + "\", computed \"" +
                              GameDataFile::Hash(edited) + "\""),
              std::string::npos)
        << run.output;

    // After rehash the load with the hash check on must accept the file, and the gold of 7 must
    // still be there: only the hash may change.
    EXPECT_EQ(SaveTool({"rehash", file}).exitCode, 0);
    const GameDataFile::Loaded loaded = GameDataFile::Load(file, Form::Binary, true);
    ASSERT_EQ(loaded.outcome, GameDataFile::Loaded::Outcome::Accepted);
    EXPECT_EQ(*loaded.record, Hashed(edited));
}

// The JSON step is compared with the game's own encoding, and the way back with the first file
// byte for byte, so a field lost or rounded in either direction shows up.
TEST(SaveTool, ConvertsBetweenTheFormsAndBackToTheSameBytes) {
    TemporaryFolder folder;
    const auto dat = (folder / "Settings.dat").string(), json = (folder / "Settings.json").string(),
               again = (folder / "again.dat").string();
    const GameData saved = Hashed(SampleGameData());
    ASSERT_TRUE(GameDataFile::WriteFile(dat, saved, Form::Binary));
    EXPECT_EQ(SaveTool({"to-json", dat, json}).exitCode, 0);
    EXPECT_EQ(engine::Files::ReadAll(json), GameDataFile::Encode(saved, Form::Json));
    EXPECT_EQ(SaveTool({"to-dat", json, again}).exitCode, 0);
    EXPECT_EQ(engine::Files::ReadAll(again), engine::Files::ReadAll(dat));
}

TEST(SaveTool, RefusesWhatIsNotASavedGame) {
    TemporaryFolder folder;
    const auto file = (folder / "Settings.dat").string();
    // The length is given because the text starts with a zero byte; without it the string would
    // end there and the file would be empty.
    ASSERT_TRUE(engine::Files::WriteAtomically(file, std::string("\0\1\2", 3)));
    // A damaged file, an absent one and a command the tool does not take must all end with 2 and
    // say something. Standard error is included so that there is a message to look at.
    for (const ProgramRun& run : {SaveTool({"dump", file}, true), SaveTool({"rehash", file}, true),
                                  SaveTool({"dump", (folder / "absent").string()}, true),
                                  SaveTool({"inspect", file}, true)}) {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.output.empty());
    }
    // The rehash above was refused, so it must not have written anything back.
    EXPECT_EQ(engine::Files::ReadAll(file), std::vector<std::uint8_t>({0, 1, 2}));
}

TEST(SaveTool, RefusesAPipeWithoutWaitingOnIt) {
    TemporaryFolder folder;
    const auto pipe = (folder / "Settings.dat").string();
    // Opening a pipe that has no writer blocks, so the tool has to look at the kind of file before
    // it opens it. Run has no time limit: a tool that waited would hang this test instead of
    // failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ProgramRun run = SaveTool({"dump", pipe}, true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
}

// The form is told by its header, so a damaged file is reported as what it is.
TEST(SaveTool, TellsTheFormsApartByTheirHeaders) {
    TemporaryFolder folder;
    const auto file = (folder / "Settings.dat").string();
    std::vector<std::uint8_t> binary = *GameDataFile::Encode(Hashed(SampleGameData()), Form::Binary);
    std::vector<std::uint8_t> damaged = binary;
    damaged[0] = 0x7b ^ 0xff;
    // An empty file has a message of its own. The last case is JSON text, but an array after white
    // space, which is not taken for the JSON form either.
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* said;
    } cases[] = {
        {{}, "empty, not a saved game"},
        {damaged, "neither form of saved data"},
        {{'\n', ' ', '[', ']'}, "neither form of saved data"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::Files::WriteAtomically(file, c.bytes));
        const ProgramRun run = SaveTool({"dump", file}, true);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
    // The untouched bytes are checked first, because the next step changes them in place.
    EXPECT_EQ(GameDataFile::FormOf(binary), Form::Binary);
    EXPECT_EQ(GameDataFile::FormOf(*GameDataFile::Encode(SampleGameData(), Form::Json)), Form::Json);
    binary[9] = 2;  // format version 2.0
    EXPECT_EQ(GameDataFile::FormOf(binary), std::nullopt);
}

}  // namespace
