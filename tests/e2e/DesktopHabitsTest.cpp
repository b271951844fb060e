// Habits of desktop card games: Escape on the main menu asks whether to quit, a game left for
// the main menu is kept without a question, and with tap-to-move off a click picks a card up
// and a second click puts it down.
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"

namespace {

// Launches the app on its first screen instead of the table, so the back key acts on the main
// menu.
class QuitFromTheMainMenu : public HeadlessGame {
protected:
    QuitFromTheMainMenu() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu()) {}
};

// Asks three times in one run of the app and ends the question by No, by a second back key and by
// Yes; QuitRequested is read after each, so a quit asked for too early fails in its own round.
TEST_F(QuitFromTheMainMenu, EscapeAsksAndOnlyYesQuits) {
    Do("wait 1");
    Do("key back");
    Do("wait 0.5");
    json state = Do("state");
    ASSERT_EQ(state["popups"].size(), 1u);
    EXPECT_EQ(state["popups"][0]["buttons"], json::array({"No", "Yes"}));
    Do("tapbutton No");
    Do("wait 0.5");
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_EQ(Do("state")["popups"], json::array());

    Do("key back");
    Do("wait 0.5");
    Do("key back");  // the question goes as any popup does
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["popups"], json::array());
    EXPECT_FALSE(app.QuitRequested());

    Do("key back");
    Do("wait 0.5");
    Do("tapbutton Yes");
    Do("wait 0.5");
    EXPECT_TRUE(app.QuitRequested());
}

class DesktopHabits : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the deal lands
};

TEST_F(DesktopHabits, AGameLeftForTheMainMenuIsKeptWithoutAQuestion) {
    Do("dragcard " + Do("state")["columns"][0].back().get<std::string>() + " cell1");
    Do("tapbutton Menu");
    Do("wait 0.5");
    Do("tapbutton Main menu");
    // Popups are looked at soon after the press; the change of screen gets 2 more seconds before
    // its own check.
    Do("wait 0.3");
    EXPECT_EQ(Do("state")["popups"], json::array()) << "nothing is lost: nothing to ask";
    Do("wait 2");
    EXPECT_EQ(Do("state")["scene"], "Main");
}

TEST_F(DesktopHabits, WithoutTapToMoveOneClickPicksACardUpAndTheNextPutsItDown) {
    GDManager::Instance()->tapToMoveEnabled = false;
    // Each string is one column, its last card the free one: A♦, 2♦ and Q♥ can move at once, and
    // K♠, alone in the fourth column, can take a red queen.
    Game().SetTable(TablePositions::Position({"KC AD", "KD 2D", "9S 8H 7C", "KS", "QC", "QD", "QS", "QH"}));
    Do("frames 1");
    const json before = Do("state");

    Do("tapcard QH");
    json state = Do("state");
    EXPECT_EQ(state["columns"], before["columns"]) << "picked up, not moved";
    EXPECT_EQ(state["keyedSelection"], json::array({"Q ♥"}));
    Do("tapcard KS");
    Do("wait 0.5");
    state = Do("state");
    EXPECT_EQ(state["columns"][3], json::array({"K ♠", "Q ♥"})) << "put down on the king";
    // Compared with the count before, so picking up and putting down together cost one move.
    EXPECT_EQ(state["moves"], before["moves"].get<int>() + 1);
    EXPECT_EQ(state["keyedSelection"], json::array());

    Do("tapcard AD");
    Do("tapnode RootCanvas/GameplayArea/TopSlots/Foundation1");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["foundations"][0], json::array({"A ♦"})) << "home, by a click on its slot";

    Do("tapcard 2D");
    // 2♦ would also fit on the A♦ now home, so landing in the second cell shows that the clicked
    // slot decides.
    Do("tapnode RootCanvas/GameplayArea/TopSlots/Freecell2");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["freecells"][1], "2 ♦") << "to an empty free cell";

    Do("tapcard 8H");
    EXPECT_EQ(Do("state")["keyedSelection"], json::array({"8 ♥", "7 ♣"})) << "a card with the cards on it";
    Do("tapcard 7C");
    state = Do("state");
    EXPECT_EQ(state["keyedSelection"], json::array()) << "a click on its own pile lets it go";
    EXPECT_EQ(state["columns"][2], json::array({"9 ♠", "8 ♥", "7 ♣"}));
    // A queen cannot lie on a queen, so the fifth column still holds just its Q♣.
    Do("tapcard QC");
    Do("tapcard QD");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["columns"][4], json::array({"Q ♣"})) << "refused where the rules refuse it";
}

}  // namespace
