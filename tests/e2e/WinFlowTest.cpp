// The win through the driver as a player sees it: a curated deal won with its solution shows
// the congratulation, dances, then opens the game-over popup with the game's figures; gold
// and wins rise and survive quitting. The same deal replayed from the popup and won again
// pays nothing and counts no win, but a higher score still becomes the best.
#include <cmath>

#include "engine/ui/Text.h"
#include "game/interface/PopUp.h"
#include "game/play/MenuFinished.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

const std::string kFinished = "RootCanvas/MenuFinished/Content/Panel/Body/";

class WinFlow : public HeadlessGame {
protected:
    MenuFinished* Menu() {
        for (PopUp* p : PopUp::OpenPopups())
            if (auto* menu = p->GetNode()->GetComponent<MenuFinished>()) return menu;
        return nullptr;
    }
    static std::string Label(const json& state, const std::string& row) {
        return state["labels"].value(kFinished + "Stats/" + row + "/Value", "(none)");
    }
};

TEST_F(WinFlow, ACuratedDealWonPaysItsGoldAndItsReplayOnlyRaisesTheBestScore) {
    Do("wait 2.5");
    WinWithTheSolution(30);  // three time penalties, so the replay scores higher
    json state = Do("state");
    const int score = state["score"];
    const int moves = state["moves"];
    const int gold = static_cast<int>(std::nearbyint(0.1f * static_cast<float>(score)));
    EXPECT_EQ(state["won"], true);
    EXPECT_EQ(state["winAnimation"]["running"], true);
    EXPECT_NE(state["winAnimation"]["variant"], 0) << "the first win after launch";
    EXPECT_EQ(state["labels"].value("RootCanvas/Messages/Congratulations/Text", ""), "<b>Congratulations!</b>");
    EXPECT_EQ(state["gold"], gold);
    EXPECT_EQ(state["totalWins"], 1);
    EXPECT_EQ(state["bestScore"], score);
    EXPECT_EQ(Menu(), nullptr) << "the dance first";

    Do("wait 1");
    Do("tap 576 1024");
    EXPECT_EQ(Menu(), nullptr) << "no tap ends it in the first two seconds";
    Do("wait 1.5");
    Do("tap 576 1024");
    Do("wait 4.5");  // the popup animates in and its rows fade in
    ASSERT_NE(Menu(), nullptr) << "a tap after two seconds ends the dance";
    state = Do("state");
    EXPECT_EQ(state["winAnimation"]["running"], false);
    EXPECT_EQ(Label(state, "Score"), std::to_string(score));
    EXPECT_EQ(Label(state, "Moves"), std::to_string(moves));
    EXPECT_EQ(Label(state, "TopScore"), std::to_string(score));
    EXPECT_EQ(Label(state, "TotalWins"), "1");
    EXPECT_EQ(Label(state, "Reward"), std::to_string(gold));
    EXPECT_TRUE(state["labels"].contains(kFinished + "BestScoreEver/Text"));
    Do("key back");
    Do("wait 1");
    EXPECT_NE(Menu(), nullptr) << "the back key does not close the game-over popup";

    const int firstVariant = state["winAnimation"]["variant"];
    Do("tapnode " + kFinished + "PlayAgain");
    Do("wait 3");
    ASSERT_FALSE(Game().IsWon()) << "the same deal dealt again";
    WinWithTheSolution();
    state = Do("state");
    const int replayScore = state["score"];
    EXPECT_GT(replayScore, score);
    EXPECT_NE(state["winAnimation"]["variant"], firstVariant) << "never the same dance twice in a row";
    EXPECT_EQ(state["gold"], gold) << "a replayed deal pays nothing";
    EXPECT_EQ(state["totalWins"], 1) << "and counts no win";
    EXPECT_EQ(state["bestScore"], replayScore) << "but a higher score is the best";
    Do("wait 2.1");
    Do("tap 576 1024");
    Do("wait 4.5");
    state = Do("state");
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(state["labels"].contains(kFinished + "Stats/Reward/Value")) << "no reward row for a replay";
    EXPECT_TRUE(state["labels"].contains(kFinished + "BestScoreEver/Text"));

    app.Quit();  // what the driver does at its quit command
    GDManager* gd = GDManager::Instance();
    gd->goldAmount = gd->totalWins = gd->bestScore = 0;
    gd->LoadData();
    EXPECT_EQ(gd->goldAmount, gold) << "saved when the app quit";
    EXPECT_EQ(gd->totalWins, 1);
    EXPECT_EQ(gd->bestScore, replayScore);
}

}  // namespace
