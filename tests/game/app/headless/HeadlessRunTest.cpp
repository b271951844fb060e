// The game as a program: `freecell --headless` driven by a script, answered line by line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Sprite.h"
#include "game/cards/CardName.h"
#include "tests/game/app/headless/HeadlessProgram.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("freecell-headless-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

bool Follows(const Card& lower, const Card& upper) {
    return lower.color != upper.color && static_cast<int>(lower.value) == static_cast<int>(upper.value) + 1;
}

TEST_F(HeadlessRun, DealsACuratedDealAndReportsTheTable) {
    const fs::path shot = folder / "table.png";
    // From the main menu to the table, past the tutorial of the first launch.
    HeadlessAnswers run = RunHeadless(folder, "tapbutton Play\nwait 1\nkey back\nwait 2\nstate\nscreenshot " +
                                                  shot.string() + "\nnosuchcommand\nquit\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 8u);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 7u}) EXPECT_TRUE(run.answers[i]["ok"].get<bool>()) << i;
    EXPECT_FALSE(run.answers[6]["ok"].get<bool>());
    EXPECT_FALSE(run.answers[6]["error"].get<std::string>().empty());

    const nlohmann::json& state = run.answers[4];
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["moves"], 0);
    EXPECT_EQ(state["buttons"]["RootCanvas/GameplayArea/BottomPanel/Undo"], false);
    const int heights[] = {7, 7, 7, 7, 6, 6, 6, 6};
    std::vector<std::string> expectedEnabled;
    for (int col = 0; col < 8; ++col) {
        const auto& column = state["columns"][col];
        ASSERT_EQ(column.size(), static_cast<std::size_t>(heights[col])) << col;
        std::vector<Card> cards;
        for (const auto& name : column) cards.push_back(*CardName::Parse(name.get<std::string>()));
        // Four empty cells and no empty column: a run of up to five in sequence may move.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            bool movable = cards.size() - i <= 5;
            for (std::size_t k = i; movable && k + 1 < cards.size(); ++k) movable = Follows(cards[k], cards[k + 1]);
            if (movable) expectedEnabled.push_back(cards[i].ToString());
        }
    }
    std::vector<std::string> enabled = state["enabled"].get<std::vector<std::string>>();
    std::sort(enabled.begin(), enabled.end());
    std::sort(expectedEnabled.begin(), expectedEnabled.end());
    EXPECT_EQ(enabled, expectedEnabled);

    // The picture shows the faces: the last card of column 1 is bright, the covered first card
    // wears the grey tint of a disabled card.
    engine::SpritePtr picture = engine::Sprite::Load(shot.string());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 1152);
    auto brightness = [&](int x, int yFromTop) -> int {
        const std::uint32_t p = picture->Pixels()[yFromTop * picture->Width() + x];
        return static_cast<int>((p & 0xff) + ((p >> 8) & 0xff) + ((p >> 16) & 0xff));
    };
    int brightest = 0, coveredBrightest = 0;
    // Column 1 is centred at x = 79; its first card's visible strip lies just below the slot
    // row, the last card (row 7) about 6 × 40 units further down.
    // Sampled along the card's left margin, clear of the index and the pips of any deal.
    for (int y = 380; y < 400; ++y) coveredBrightest = std::max(coveredBrightest, brightness(20, y));
    for (int y = 640; y < 700; ++y) brightest = std::max(brightest, brightness(20, y));
    EXPECT_GT(brightest, 3 * 245) << "an enabled face is white";
    EXPECT_LT(coveredBrightest, 3 * 190) << "a disabled face is tinted";
    EXPECT_GT(coveredBrightest, 3 * 150);
}

std::string OutputOf(const std::string& arguments, int& exitCode) {
    FILE* out = popen((std::string(FREECELL_EXECUTABLE) + " " + arguments + " 2>&1").c_str(), "r");
    std::string text;
    char buffer[4096];
    while (out && std::fgets(buffer, sizeof buffer, out)) text += buffer;
    exitCode = out ? pclose(out) : -1;
    return text;
}

TEST(Program, AnswersHelpAndVersionAndRefusesUnknownOptions) {
    int exitCode = -1;
    EXPECT_EQ(OutputOf("--version", exitCode), std::string("FreeCell ") + FREECELL_VERSION + "\n");
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(OutputOf("--help", exitCode).find("--data-dir DIR"), std::string::npos);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(OutputOf("--fullscreen", exitCode).find("unknown option '--fullscreen'"), std::string::npos);
    EXPECT_NE(exitCode, 0);
}

TEST_F(HeadlessRun, AFileTheCommandLineNamesThatCannotServeEndsTheRunWithItsReason) {
    const std::string data = " --headless --data-dir " + (folder / "data").string();
    struct Case {
        std::string arguments, said;
    };
    const Case cases[] = {
        {"--script " + (folder / "missing.txt").string(), "no script '" + (folder / "missing.txt").string() + "'"},
        {"--script " + folder.string(), "is a folder, not a file"},
        {"--record-audio " + (folder / "nowhere" / "sound.wav").string() + " --script /dev/null",
         "no folder '" + (folder / "nowhere").string() + "'"},
    };
    for (const Case& c : cases) {
        int exitCode = -1;
        const std::string output = OutputOf(c.arguments + data, exitCode);
        EXPECT_NE(exitCode, 0) << c.arguments;
        EXPECT_NE(output.find(c.said), std::string::npos) << c.arguments << ": " << output;
    }
    int exitCode = -1;
    const std::string output = OutputOf("--record-audio /dev/full --script /dev/null" + data, exitCode);
    EXPECT_NE(exitCode, 0) << "a recording that cannot be written at quit";
    EXPECT_NE(output.find("cannot write the recording to '/dev/full'"), std::string::npos) << output;
}

TEST_F(HeadlessRun, AScreenshotThatCannotBeWrittenAnswersNotOk) {
    const HeadlessAnswers run = RunHeadless(folder, "screenshot /dev/full\nquit\n");
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_FALSE(run.answers[0].value("ok", true)) << run.answers[0].dump();
    EXPECT_NE(run.answers[0].value("error", "").find("/dev/full"), std::string::npos);
}

TEST_F(HeadlessRun, SettingsAndTheTutorialSeenSurviveQuittingAndStartingAgain) {
    // A first launch in French (the system's language), where a player sees the tutorial, then
    // turns tap-to-move off and the music down, and picks Polish.
    HeadlessAnswers first = RunHeadless(folder,
                                        "state\ntapbutton Jouer\nwait 1\nkey back\nwait 2\ntapbutton Menu\nwait 0.5\n"
                                        "tapbutton Réglages\nwait 0.8\ntapbutton Toucher pour déplacer\n"
                                        "tapbutton Français\nwait 0.8\ntapbutton Polish\nquit\n",
                                        "--language fr");
    ASSERT_EQ(first.exitCode, 0);
    for (const auto& answer : first.answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(first.answers[0]["language"], "fr");

    const std::string play = "tapbutton Graj\nwait 3\n";
    HeadlessAnswers second = RunHeadless(folder, play + "state\nquit\n", "--language fr");
    ASSERT_EQ(second.answers.size(), 4u);
    EXPECT_TRUE(second.answers[0]["ok"].get<bool>()) << second.answers[0].dump();
    const nlohmann::json& state = second.answers[2];
    EXPECT_EQ(state["language"], "pl") << "the saved language, not the system's";
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["popups"], nlohmann::json::array()) << "the tutorial shows once";
    EXPECT_EQ(state["labels"]["RootCanvas/GameplayArea/BottomPanel/Undo/Label"], "Cofnij");

    // The same deal again (same seed): a tap on a card that could move leaves it, tap-to-move is off.
    const std::string card = state["hint"]["card"];
    HeadlessAnswers third = RunHeadless(folder, play + "tapcard " + card + "\nwait 1\nstate\nquit\n", "--language fr");
    ASSERT_EQ(third.answers.size(), 6u);
    EXPECT_EQ(third.answers[4]["columns"], state["columns"]);
    EXPECT_EQ(third.answers[4]["moves"], 0);
}

}  // namespace
