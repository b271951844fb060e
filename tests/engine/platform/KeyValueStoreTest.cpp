/*
 * Checks a store of named texts and whole numbers against real files, each test in temporary
 * folders of its own. Where saving matters, a second store is opened on the same path, so the
 * values it gives must have come from the file and not from the first one's memory. The shared
 * store follows the program-wide data folder, which its test has to set back. Damaged files and
 * failed writes are checked through the captured log as well as the returned values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine::platform_test {
namespace {

TEST(KeyValueStore, ValuesSurviveARestart) {
    TemporaryFolder folder;
    const auto file = folder / "store.json";
    {
        // The inner block ends this store's life before the file is opened again, as a restart
        // would. The last change to a key wins: ratecalls goes from the lowest 32-bit number to
        // the highest.
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("install_date"));
        EXPECT_TRUE(store.SetString("install_date", "2024-06-01"));
        EXPECT_TRUE(store.SetInt("gdprconsent", 1));
        EXPECT_TRUE(store.SetInt("ratecalls", std::numeric_limits<int32_t>::min()));
        EXPECT_TRUE(store.SetString("hasrated", "yes"));
        EXPECT_TRUE(store.DeleteKey("hasrated"));
        EXPECT_TRUE(store.SetInt("ratecalls", std::numeric_limits<int32_t>::max()));
    }
    const KeyValueStore restarted(file);
    EXPECT_EQ(restarted.GetString("install_date"), "2024-06-01");
    EXPECT_EQ(restarted.GetInt("gdprconsent"), 1);
    EXPECT_EQ(restarted.GetInt("ratecalls"), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(restarted.HasKey("hasrated"));
    EXPECT_EQ(restarted.GetString("hasrated", "no"), "no");
}

TEST(KeyValueStore, TheSharedStoreIsOnePerDataFolder) {
    TemporaryFolder first, second;
    Files::SetPersistentDataPath(first.Path());
    KeyValueStore::Shared().SetString("install_date", "2024-06-01");
    KeyValueStore::Shared().SetInt("ratecalls", 2);
    // A separate store opened on KeyValueStore.json finds the value, which shows where the shared
    // store writes and that it does so without being closed.
    EXPECT_EQ(KeyValueStore(first / "KeyValueStore.json").GetString("install_date"), "2024-06-01");
    // Another folder brings another store without the first one's keys; going back finds ratecalls
    // at 2 again.
    Files::SetPersistentDataPath(second.Path());
    EXPECT_FALSE(KeyValueStore::Shared().HasKey("install_date"));
    Files::SetPersistentDataPath(first.Path());
    EXPECT_EQ(KeyValueStore::Shared().GetInt("ratecalls"), 2);
    // The data path outlives this test while both folders are removed at its end, so it must not
    // go on pointing at them.
    Files::SetPersistentDataPath({});
}

// Nothing is converted between the kinds: the text "12" is not read as a number, nor the number 12
// as text. The key still counts as present.
TEST(KeyValueStore, AValueOfTheOtherKindReadsAsTheFallback) {
    TemporaryFolder folder;
    KeyValueStore store(folder / "store.json");
    store.SetString("text", "12");
    store.SetInt("number", 12);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_TRUE(store.HasKey("text"));
}

TEST(KeyValueStore, ADamagedFileStartsEmptyAndIsReplacedAtTheFirstChange) {
    // The first lacks its closing brace and the second is a list. The third is a proper object,
    // but 4294967296 is 2^32, too large for a 32-bit number, and a list is neither text nor
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "{\"gdprconsent\": 1"},
        {"not an object", "[1, 2]"},
        {"unusable values", "{\"big\": 4294967296, \"list\": [1], \"ok\": 3}"},
    };
    for (auto [name, contents] : cases) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        const auto file = folder / "store.json";
        ASSERT_TRUE(Files::WriteAtomically(file, contents));
        LogCapture log;
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("big"));
        EXPECT_FALSE(store.HasKey("gdprconsent"));
        EXPECT_FALSE(log.Errors().empty());
        ASSERT_TRUE(store.SetInt("gdprconsent", 1));
        EXPECT_EQ(KeyValueStore(file).GetInt("gdprconsent"), 1);
    }
}

TEST(KeyValueStore, AFailedWriteIsReportedAndTheValueHoldsForTheRun) {
    TemporaryFolder folder;
    LogCapture log;
    // Nothing creates the folder "missing", so the store can be made but its writes fail.
    KeyValueStore store(folder / "missing" / "store.json");
    EXPECT_FALSE(store.SetInt("ratecalls", 3));
    EXPECT_EQ(store.GetInt("ratecalls"), 3);
    // Counts just the lines that report this file as not saved, so other errors in the log do not
    // matter. It is called again after the second failure, when the count must still be 1.
    auto said = [&] {
        return std::count_if(log.Errors().begin(), log.Errors().end(), [](const std::string& line) {
            return line.starts_with("FreeCell: progress NOT saved in ") && line.find("store.json") != std::string::npos;
        });
    };
    EXPECT_EQ(said(), 1) << "the player's log names the file";
    EXPECT_FALSE(store.SetInt("ratecalls", 4));
    EXPECT_EQ(said(), 1) << "the same failure is said once";
}

}  // namespace
}  // namespace engine::platform_test
