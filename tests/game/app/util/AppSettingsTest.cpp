// Installation settings: settings.json in the data folder, the environment over it.
#include "game/app/AppSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Gives each test its own folder for the settings file and a map that plays the part of the
// environment, so the process's real variables have no influence on the results.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, which keeps the tests of this fixture apart
        // when they run at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("appsettings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Opening the stream truncates the file, so a second call in the same test replaces the
    // earlier text completely. The stream closes before the function returns.
    void WriteFile(const std::string& text) { std::ofstream(folder / "settings.json") << text; }
    AppSettings Read() {
        // The lookup tells a variable that is not set, nullopt, from one that is set to an empty
        // text. AppSettings treats the two differently, so this difference must survive here.
        return AppSettings::Read(folder / "settings.json", [this](std::string_view name) -> std::optional<std::string> {
            auto it = environment.find(std::string(name));
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
    }

    std::filesystem::path folder;
    std::map<std::string, std::string> environment;
};

TEST_F(AppSettingsTest, WithoutAFileOrEnvironmentTheOnlineFeaturesAreOff) {
    const AppSettings s = Read();
    EXPECT_EQ(s.leaderboard_url, "");
    EXPECT_EQ(s.win_tracking_url, "");
    EXPECT_FALSE(s.LeaderboardsConfigured());
    EXPECT_EQ(s.save_hash_prefix, "FcSaveHash:");
    EXPECT_EQ(s.save_hash_suffix, ":FcEnd01");
    EXPECT_FALSE(s.log);
}

TEST_F(AppSettingsTest, TheFileSetsValuesAndTheEnvironmentOverridesEach) {
    // The codes are one text split at commas, in the order scores private, scores public, times
    // private, times public. Blanks around a code are dropped: " spub " is read as "spub".
    WriteFile(R"({"leaderboard_url": "http://127.0.0.1:9000/lb/",
                  "leaderboard_codes": "sp, spub ,tp,tpub",
                  "win_tracking_url": "http://example.invalid/win", "log": true})");
    AppSettings s = Read();
    EXPECT_EQ(s.leaderboard_url, "http://127.0.0.1:9000/lb/");
    EXPECT_EQ(s.leaderboard_codes.scoresPrivate, "sp");
    EXPECT_EQ(s.leaderboard_codes.scoresPublic, "spub");
    EXPECT_EQ(s.leaderboard_codes.timesPrivate, "tp");
    EXPECT_EQ(s.leaderboard_codes.timesPublic, "tpub");
    EXPECT_TRUE(s.LeaderboardsConfigured());
    EXPECT_TRUE(s.log);

    environment = {{"FREECELL_LEADERBOARD_URL", "http://127.0.0.1:9001/lb/"},
                   {"FREECELL_WIN_TRACKING_URL", ""},  // set but empty: the feature is off
                   {"FREECELL_SAVE_HASH_PREFIX", ""}};  // an empty framing is ignored
    // Reads the unchanged file again with the environment laid over it. No variable names the
    // codes, so they still come from the file and the leaderboards stay configured under the new
    // address.
    s = Read();
    EXPECT_EQ(s.leaderboard_url, "http://127.0.0.1:9001/lb/");
    EXPECT_EQ(s.win_tracking_url, "");
    EXPECT_EQ(s.save_hash_prefix, "FcSaveHash:");
    EXPECT_TRUE(s.LeaderboardsConfigured());
}

TEST_F(AppSettingsTest, MalformedInputLeavesTheDefaults) {
    struct Case {
        const char* file;
        const char* codes;
    };
    // The first three files are not JSON, not an object, and a number where a text belongs. The
    // last two have a usable address but bad codes: three instead of four, and four with the
    // second one empty.
    for (const Case& c : {Case{"not json", nullptr}, Case{R"(["a"])", nullptr},
                          Case{R"({"leaderboard_url": 7})", nullptr},
                          Case{R"({"leaderboard_url": "http://h/lb/"})", "a,b,c"},
                          Case{R"({"leaderboard_url": "http://h/lb/"})", "a,,c,d"}}) {
        WriteFile(c.file);
        // The map lives as long as the test, so codes set for one case would otherwise be seen by
        // the next.
        environment.clear();
        if (c.codes) environment["FREECELL_LEADERBOARD_CODES"] = c.codes;
        const AppSettings s = Read();
        // An address alone is not enough: with incomplete codes the leaderboards count as not
        // configured, and none of the malformed cases throws.
        EXPECT_FALSE(s.LeaderboardsConfigured()) << c.file;
        EXPECT_FALSE(s.leaderboard_codes.Complete()) << c.file;
    }
}

}  // namespace
