// The later settings' own file: defaults without it, what was saved read back, and a damaged
// file kept aside for the defaults.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "game/app/Preferences.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace {

using engine::platform_test::TemporaryFolder;

TEST(Preferences, DefaultsWithoutAFileAndWhatWasSavedReadsBack) {
    TemporaryFolder folder;
    EXPECT_FALSE(Preferences::Load(folder.Path()).winnableMarkEnabled);
    Preferences preferences;
    preferences.winnableMarkEnabled = true;
    ASSERT_TRUE(preferences.Save(folder.Path()));
    EXPECT_TRUE(Preferences::Load(folder.Path()).winnableMarkEnabled);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheDefaultsTaken) {
    for (const std::string text : {"{not json", R"({"winnableMarkEnabled":"yes"})", "[1]"}) {
        TemporaryFolder folder;
        const auto file = folder / Preferences::FILE_NAME;
        std::ofstream(file) << text;
        EXPECT_FALSE(Preferences::Load(folder.Path()).winnableMarkEnabled) << text;
        EXPECT_FALSE(engine::Files::Exists(file)) << text;
        EXPECT_TRUE(engine::Files::Exists(folder / "Preferences.json.unreadable")) << text;
    }
}

}  // namespace
