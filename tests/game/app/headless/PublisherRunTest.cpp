// The publisher's features as a player meets them over several launches of the program, with
// the simulated plug-in: consent at the first launch and never again once accepted, the
// rating prompt at the 20th start, and the what's-new popup with this version's notes.
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/app/headless/HeadlessProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSim = "--seed 7 --publisher-sim";
constexpr const char* kAccept = "ZelkManager/ConsentScreen/Panel/Accept";
constexpr const char* kRatingTitle = "RootCanvas/RatingPrompt/Body/Title";
// The app opens on the main menu; a start is counted when the table opens.
constexpr const char* kToTheTable = "tapbutton Play\nwait 1\n";
// From the second start on, the daily gift opens on the table first (the opening advert follows).
constexpr const char* kPastTheGift = "key back\nwait 1\n";

class PublisherRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("freecell-publisher-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    nlohmann::json Store() const {
        std::ifstream in(folder / "data" / "KeyValueStore.json");
        return nlohmann::json::parse(in);
    }
    // One launch: its answers, every one of which must be ok.
    std::vector<nlohmann::json> Launch(const std::string& script) const {
        HeadlessAnswers run = RunHeadless(folder, script, kSim);
        EXPECT_EQ(run.exitCode, 0);
        for (const auto& answer : run.answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        return run.answers;
    }
    fs::path folder;
};

TEST_F(PublisherRun, ConsentIsAskedAtTheFirstLaunchOnlyUntilAccepted) {
    auto first = Launch(std::string("frames 3\nstate\ntapnode ") + kAccept + "\nframes 1\nstate\npublisher\nquit\n");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_TRUE(first[1]["consent"].get<bool>());
    EXPECT_FALSE(first[4]["consent"].get<bool>());
    EXPECT_EQ(first[5]["interstitialsRequested"], 0) << "no opening advert at the very first launch";
    EXPECT_EQ(Store()["gdprconsent"], 1);

    auto second = Launch(std::string("frames 3\nstate\npublisher consent\nframes 1\nstate\n") + kToTheTable +
                         kPastTheGift + "publisher\nquit\n");
    EXPECT_FALSE(second[1]["consent"].get<bool>());
    EXPECT_FALSE(second[4]["consent"].get<bool>());
    EXPECT_EQ(second[9]["interstitialsShown"], 1) << "the opening advert after the gift, from the second launch on";
}

TEST_F(PublisherRun, TheDriverShowsTheConsentScreenOverTheMainMenu) {
    auto run = Launch(std::string("frames 3\nstate\ntapnode ") + kAccept + "\nframes 1\nstate\nquit\n");
    ASSERT_EQ(run.size(), 6u);
    const nlohmann::json& asked = run[1];
    ASSERT_FALSE(asked["popups"].empty());
    EXPECT_EQ(asked["popups"].back(),
              (nlohmann::json{{"name", "ConsentScreen"},
                              {"buttons", {"Terms of Service", "Privacy Policy", "Accept"}},
                              {"focus", nullptr}}));
    EXPECT_EQ(asked["labels"]["ZelkManager/ConsentScreen/Panel/Welcome"], "Welcome!");
    EXPECT_EQ(asked["labels"]["ZelkManager/ConsentScreen/Panel/Accept/Label"], "Accept");
    EXPECT_EQ(asked["buttons"][kAccept], true);
    EXPECT_EQ(asked["buttons"]["RootCanvas/Menu/Play"], false) << "the consent screen lies over it";

    const nlohmann::json& accepted = run[4];
    EXPECT_EQ(accepted["popups"], nlohmann::json::array());
    EXPECT_FALSE(accepted["labels"].contains("ZelkManager/ConsentScreen/Panel/Welcome"));
    EXPECT_EQ(accepted["buttons"]["RootCanvas/Menu/Play"], true);
}

TEST_F(PublisherRun, TheRatingPromptComesAtTheTwentiethStartAndTheNewsOnRequest) {
    // The first start: consent on the main menu, then the table and its tutorial, and the deal
    // lands: the later starts go on with it rather than ask for the level of a new game.
    Launch(std::string("frames 3\ntapnode ") + kAccept + "\n" + kToTheTable + "key back\nwait 3\nquit\n");
    EXPECT_EQ(Store()["ratecalls"], 1);
    // Starts 2 to 18 as the store has them after so many launches.
    nlohmann::json store = Store();
    store["ratecalls"] = 18;
    std::ofstream(folder / "data" / "KeyValueStore.json") << store.dump();

    auto nineteenth = Launch(std::string(kToTheTable) + kPastTheGift + "frames 3\nstate\nquit\n");
    EXPECT_FALSE(nineteenth[5]["labels"].contains(kRatingTitle));
    EXPECT_EQ(Store()["ratecalls"], 19);

    auto twentieth = Launch(std::string(kToTheTable) + kPastTheGift + "frames 3\nwait 1\nstate\ntapnode RootCanvas/RatingPrompt/Body/NotNow\nframes 1\n"
                            "whatsnew\nwait 1\nstate\nquit\n");
    EXPECT_EQ(twentieth[6]["labels"][kRatingTitle], "Enjoying FreeCell?");
    EXPECT_EQ(Store()["ratecalls"], 0);
    const nlohmann::json& labels = twentieth[11]["labels"];
    EXPECT_FALSE(labels.contains(kRatingTitle));
    EXPECT_EQ(labels["RootCanvas/WhatsNew/Content/Panel/Title"], "What's new");
    std::ifstream notes(FREECELL_RELEASE_NOTES);
    const std::string expected((std::istreambuf_iterator<char>(notes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(labels["RootCanvas/WhatsNew/Content/Panel/Body/Notes"], expected);
}

}  // namespace
