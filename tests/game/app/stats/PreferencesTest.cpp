// The later settings' own file: defaults without it, what was saved read back, an older file's
// missing settings and a damaged value taking their defaults, and a damaged file kept aside.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/app/Preferences.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace {

using engine::platform_test::TemporaryFolder;

// The three fields are saved with values that differ from their defaults, so a field dropped by
// either Save or Load shows up as a default on the second read.
TEST(Preferences, DefaultsWithoutAFileAndWhatWasSavedReadsBack) {
    TemporaryFolder folder;
    const Preferences defaults = Preferences::Load(folder.Path());
    EXPECT_FALSE(defaults.winnableMarkEnabled);
    EXPECT_EQ(defaults.difficulty, Difficulty::Medium);
    EXPECT_FALSE(defaults.relaxedMode);
    Preferences preferences;
    preferences.winnableMarkEnabled = true;
    preferences.difficulty = Difficulty::Expert;
    preferences.relaxedMode = true;
    ASSERT_TRUE(preferences.Save(folder.Path()));
    const Preferences read = Preferences::Load(folder.Path());
    EXPECT_TRUE(read.winnableMarkEnabled);
    EXPECT_EQ(read.difficulty, Difficulty::Expert);
    EXPECT_TRUE(read.relaxedMode);
}

TEST(Preferences, AMissingOrDamagedValueTakesItsDefaultAndKeepsTheOthers) {
    const struct {
        const char* text;
        // Whether Load has to report something. A setting that is absent is taken quietly, while
        // one that is present with an unknown name or the wrong type is reported.
        bool logged;
    } cases[] = {
        {R"({"winnableMarkEnabled":true})", false},  // a file from before the difficulty
        {R"({"winnableMarkEnabled":true,"difficulty":"legendary","relaxedMode":false})", true},
        {R"({"winnableMarkEnabled":true,"difficulty":3,"relaxedMode":"no"})", true},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(folder / Preferences::FILE_NAME) << c.text;
        int errors = 0;
        // The sink counts lines of any level and holds a reference to a local of this loop turn.
        // It has to be taken out again before errors goes out of scope.
        engine::Log::SetSink([&errors](engine::Log::Level, std::string_view) { ++errors; });
        const Preferences read = Preferences::Load(folder.Path());
        engine::Log::SetSink({});
        EXPECT_TRUE(read.winnableMarkEnabled) << c.text;
        EXPECT_EQ(read.difficulty, Difficulties::DEFAULT) << c.text;
        EXPECT_FALSE(read.relaxedMode) << c.text;
        // Compared as a yes or no, so the number of lines Load writes for a file with two bad
        // values stays open.
        EXPECT_EQ(errors > 0, c.logged) << c.text;
        EXPECT_TRUE(engine::Files::Exists(folder / Preferences::FILE_NAME)) << "the file is kept: " << c.text;
    }
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheDefaultsTaken) {
    // One text does not parse at all. The other is valid JSON with an array at the top instead of
    // an object, and both are handled alike.
    for (const std::string text : {"{not json", "[1]"}) {
        TemporaryFolder folder;
        const auto file = folder / Preferences::FILE_NAME;
        std::ofstream(file) << text;
        EXPECT_FALSE(Preferences::Load(folder.Path()).winnableMarkEnabled) << text;
        EXPECT_FALSE(engine::Files::Exists(file)) << text;
        EXPECT_TRUE(engine::Files::Exists(folder / "Preferences.json.unreadable")) << text;
    }
}

}  // namespace
