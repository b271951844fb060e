// Difficulty, relaxed mode and the deal's name on the table, as a player meets them through the
// driver: the chosen level deals and is kept, the record is kept per level, the score and clock
// hide at once, a resumed numbered game keeps its number, and the main menu asks the level
// only when there is no game to go on with.
#include <filesystem>

#include "game/app/SceneNames.h"
#include "game/play/GameInProgress.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

const std::string kTopBar = "RootCanvas/GameplayArea/TopBar/";
const std::string kDealLabel = "RootCanvas/GameplayArea/BottomPanel/Deal";
const std::string kStatsBody = "RootCanvas/Statistics/Content/Panel/Body/";

class DifficultyFlow : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the first deal lands
    void MakeAMove() {
        Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
        ASSERT_GT(Game().Moves(), 0);
    }
    void OpenGameMenu() {
        Do("tapbutton Menu");
        Do("wait 0.5");
    }
    json Labels() { return Do("state")["labels"]; }
};

TEST_F(DifficultyFlow, TheChosenLevelDealsIsRecordedAndOutlastsARelaunch) {
    json state = Do("state");
    EXPECT_EQ(state["difficulty"], "medium") << "before any choice";
    EXPECT_EQ(state["dealDifficulty"], "medium");
    EXPECT_EQ(state["labels"][kDealLabel], "Medium");

    OpenGameMenu();
    Do("tapbutton Hard");
    Do("tapbutton New game");
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["difficulty"], "hard");
    EXPECT_EQ(state["dealDifficulty"], "hard");
    EXPECT_EQ(state["labels"][kDealLabel], "Hard");

    // A restart is still that deal, of that level (though no winning deal for the rewards).
    const std::string hardDeal = state["deal"];
    MakeAMove();
    OpenGameMenu();
    Do("tapbutton Restart this deal");
    Do("wait 0.5");
    Do("tapbutton Yes");
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["deal"], hardDeal);
    EXPECT_EQ(state["dealDifficulty"], "hard");
    EXPECT_EQ(state["labels"][kDealLabel], "Hard");

    // The keyboard's new game keeps the choice too; the deals left after a move count as hard.
    MakeAMove();
    Do("key ctrl+n");
    Do("wait 0.5");
    Do("tapbutton Yes");
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["dealDifficulty"], "hard");
    EXPECT_NE(state["deal"], hardDeal) << "never the same deal twice in a row";
    EXPECT_EQ(state["statistics"]["overall"]["played"], 2);
    EXPECT_EQ(state["statistics"]["byDifficulty"]["hard"]["played"], 2);
    EXPECT_EQ(state["statistics"]["recent"][0]["deal"], hardDeal);
    EXPECT_EQ(state["statistics"]["recent"][1]["difficulty"], "hard");

    // The statistics popup shows every game, or those of the level picked in it.
    OpenGameMenu();
    Do("tapbutton Statistics");
    Do("wait 1");
    EXPECT_EQ(Labels()[kStatsBody + "Stats/Played/Value"], "2");
    Do("tapbutton Easy");
    EXPECT_EQ(Labels()[kStatsBody + "Stats/Played/Value"], "0");
    Do("tapbutton Hard");
    EXPECT_EQ(Labels()[kStatsBody + "Stats/Played/Value"], "2");
    EXPECT_EQ(Labels()[kStatsBody + "Stats/WinRate/Value"], "0%");
    Do("key back");
    Do("wait 1");

    // A relaunch reads the choice back from the settings file.
    app.Quit();
    GDManager::Instance()->preferences = {};
    GDManager::Instance()->LoadStatisticsAndPreferences();
    EXPECT_EQ(Do("state")["difficulty"], "hard");
}

TEST_F(DifficultyFlow, RelaxedModeHidesScoreAndClockAtOnceWhileTheyStillCount) {
    const auto shown = [this](const std::string& label) { return Labels().contains(kTopBar + label + "/Value"); };
    ASSERT_TRUE(shown("Score"));
    OpenGameMenu();
    Do("tapbutton Settings");
    Do("wait 1");
    Do("tapnode RootCanvas/Settings/Content/Panel/Body/List/RelaxedMode/Switch");
    EXPECT_FALSE(shown("Score"));
    EXPECT_FALSE(shown("Time"));
    EXPECT_TRUE(shown("Moves"));
    EXPECT_TRUE(Do("state")["relaxed"]);
    Do("key back");
    Do("wait 1");

    const float before = Do("state")["time"];
    MakeAMove();
    Do("wait 2");
    const json state = Do("state");
    EXPECT_GT(state["time"].get<float>(), before + 1.5f) << "the clock runs unseen";
    EXPECT_FALSE(state["labels"].contains(kTopBar + "Score/Value")) << "and stays hidden as it ticks";

    OpenGameMenu();
    Do("tapbutton Settings");
    Do("wait 1");
    Do("tapnode RootCanvas/Settings/Content/Panel/Body/List/RelaxedMode/Switch");
    EXPECT_TRUE(shown("Score"));
    EXPECT_TRUE(shown("Time"));
}

TEST_F(DifficultyFlow, AResumedNumberedGameKeepsItsNumber) {
    Game().PlayNumberedDeal(617);
    Do("wait 3");
    MakeAMove();
    json state = Do("state");
    EXPECT_EQ(state["deal"], "#617");
    EXPECT_EQ(state["dealDifficulty"], nullptr) << "a numbered deal has no level";
    EXPECT_EQ(state["labels"][kDealLabel], "#617");

    // The next run of the app: only the files are left.
    GDManager* gd = GDManager::Instance();
    gd->currentDeck.clear();
    gd->dealNumber.reset();
    gd->ChangeSceneWithoutTransition(SceneNames::Game);
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["deal"], "#617");
    EXPECT_EQ(state["moves"], 1);
    EXPECT_EQ(state["labels"][kDealLabel], "#617");
}

TEST_F(DifficultyFlow, TheMainMenuGoesOnWithTheGameOrAsksTheLevelOfANewOne) {
    MakeAMove();
    const json table = Do("state")["columns"];
    OpenGameMenu();
    Do("tapbutton Main menu");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["popups"], json::array()) << "the game is kept: nothing to ask";
    Do("wait 2");
    Do("tapbutton Play");
    Do("wait 3");
    json state = Do("state");
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["moves"], 1) << "the game goes on where it was, not dealt afresh";
    EXPECT_EQ(state["columns"], table);

    // With no game to go on with, Play asks the level first.
    OpenGameMenu();
    Do("tapbutton Main menu");
    Do("wait 2.5");
    std::filesystem::remove(folder / GameInProgress::FILE_NAME);
    Do("tapbutton Play");
    Do("wait 1");
    state = Do("state");
    ASSERT_EQ(state["popups"].size(), 1u);
    EXPECT_EQ(state["popups"][0]["name"], "NewGame");
    Do("tapbutton Expert");
    Do("tapbutton Play");
    Do("wait 3");
    state = Do("state");
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["dealDifficulty"], "expert");
    EXPECT_EQ(state["difficulty"], "expert");
}

}  // namespace
