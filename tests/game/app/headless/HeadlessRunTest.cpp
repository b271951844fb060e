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
    HeadlessAnswers run = RunHeadless(folder, "wait 2\nstate\nscreenshot " + shot.string() + "\nnosuchcommand\nquit\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 5u);
    for (std::size_t i : {0u, 1u, 2u, 4u}) EXPECT_TRUE(run.answers[i]["ok"].get<bool>()) << i;
    EXPECT_FALSE(run.answers[3]["ok"].get<bool>());
    EXPECT_FALSE(run.answers[3]["error"].get<std::string>().empty());

    const nlohmann::json& state = run.answers[1];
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
    for (int y = 380; y < 400; ++y) coveredBrightest = std::max(coveredBrightest, brightness(40, y));
    for (int y = 640; y < 700; ++y) brightest = std::max(brightest, brightness(40, y));
    EXPECT_GT(brightest, 3 * 245) << "an enabled face is white";
    EXPECT_LT(coveredBrightest, 3 * 190) << "a disabled face is tinted";
    EXPECT_GT(coveredBrightest, 3 * 150);
}

}  // namespace
