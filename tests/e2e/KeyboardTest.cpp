// Desktop keys through the driver: a move with two keys (free cells a-d or q-r), the frame on
// the run the first key picked, undo with U and Ctrl+Z, a new game with Ctrl+N asking first
// about the deal in progress, keys doing nothing under a popup, and Tab, the arrows and
// Enter walking a popup's buttons; H for a hint, which costs nothing while one shows.
#include "engine/ui/Button.h"
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"

namespace {

using TablePositions::Position;

// Tests name cards, keys and buttons as the driver does and read results from the state it
// reports. Keys count columns from 1, while the state's arrays start at 0, so key 3 is columns[2],
// and the last entry of a column is its top card.
class Keyboard : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the deal lands
    // The half second lets a move or popup finish before the state is read. Tests that depend on
    // what happens within a few frames send Do("key ...") themselves.
    void Key(const std::string& name) {
        Do("key " + name);
        Do("wait 0.5");
    }
};

TEST_F(Keyboard, TwoKeysMoveACardAndUndoTakesItBack) {
    const json dealt = Do("state")["columns"];
    const std::string top = dealt[2].back();
    Key("3");
    Key("b");
    json state = Do("state");
    EXPECT_EQ(state["freecells"][1], top) << "column 3's card in free cell b";
    EXPECT_EQ(state["moves"], 1);

    // H as the second key names the foundations; with nothing chosen it asks for a hint instead.
    // The refused move must also leave no undo entry, since the single U below has to bring the
    // whole deal back.
    Key("b");
    Key("h");
    EXPECT_EQ(Do("state")["freecells"][1], top) << "a card that cannot go home stays";

    Key("u");
    EXPECT_EQ(Do("state")["columns"], dealt);
    Key("3");
    Key("a");
    Key("ctrl+z");
    EXPECT_EQ(Do("state")["columns"], dealt) << "Ctrl+Z undoes too";
    // The second argument lets the command fail and returns its answer. The default of true makes
    // an answer without "ok" fail the check.
    EXPECT_FALSE(Do("key ctrl+", true).value("ok", true)) << "a key the driver does not know";
}

TEST_F(Keyboard, TheRowAboveNamesTheFreeCellsToo) {
    const json dealt = Do("state")["columns"];
    const std::string top = dealt[4].back();
    const char* keys[] = {"q", "w", "e", "r"};
    // Each round undoes its move, so column 5 offers the same card again and every cell is empty:
    // cell 2 presses 5 then E and expects the card in freecells[2].
    for (int cell = 0; cell < 4; ++cell) {
        Key("5");
        Key(keys[cell]);
        EXPECT_EQ(Do("state")["freecells"][cell], top) << keys[cell];
        Key("u");
        EXPECT_EQ(Do("state")["columns"], dealt) << keys[cell];
    }
    // With column 5 chosen, a plain R would move its card to the fourth free cell, so this also
    // checks that Ctrl changes the meaning.
    Key("5");
    Key("ctrl+r");
    EXPECT_EQ(PopUp::OpenPopups().size(), 1u) << "Ctrl+R is still restart, asked first";
}

TEST_F(Keyboard, TheFirstKeyFramesItsRunUntilTheSecondKeyEscapeOrAClick) {
    GameManager& gm = Game();
    // Column 6 ends in a single card, whatever the deal.
    gm.SetTable(Position({"KH QC JD 10S", "9H", "QS", "KC", "KD", "KS 2S", "QH", "JC"}, {"2C", "3C", "4C"}));
    Do("frames 1");
    const json dealt = Do("state")["columns"];
    auto framed = [&] { return Do("state")["keyedSelection"]; };
    // Counts the frame nodes on the cards themselves, apart from the selection the state reports.
    // A node waiting to be destroyed can still be found, so it is left out.
    auto frames = [&] {
        int count = 0;
        for (GameCard* card : gm.Cards())
            if (engine::Node* f = card->GetNode()->Find("KeyedSelection"); f && !f->IsPendingDestroy()) ++count;
        return count;
    };
    Key("6");
    EXPECT_EQ(framed(), json::array({dealt[5].back()}));
    EXPECT_EQ(frames(), 1);

    Do("key back");
    Do("frames 2");
    EXPECT_EQ(framed(), json::array()) << "Escape lets go of the choice";
    EXPECT_TRUE(PopUp::OpenPopups().empty()) << "and opens no pause menu meanwhile";
    EXPECT_EQ(frames(), 0);
    Do("key back");
    Do("frames 30");
    EXPECT_EQ(PopUp::OpenPopups().size(), 1u) << "with nothing chosen Escape pauses as before";
    // Closes the pause menu, since the keys below would do nothing under it.
    Do("key back");
    Do("wait 0.5");

    Key("6");
    Do("tap 576 1200");
    EXPECT_EQ(framed(), json::array()) << "a click lets go";
    Key("6");
    Key("6");
    EXPECT_EQ(framed(), json::array()) << "the second key, even when it moves nothing";
    EXPECT_EQ(Do("state")["columns"], dealt);
}

TEST_F(Keyboard, AFramedRunIsAsLongAsCanMoveAtOnce) {
    GameManager& gm = Game();
    // The whole first column is one descending run of alternating colours, but three cards fill
    // the free cells and no column is empty. One free cell allows 1 + 1 = 2 cards, so only the
    // jack and ten are framed, and they fit on the queen in column 3.
    gm.SetTable(Position({"KH QC JD 10S", "9H", "QS", "KC", "KD", "2S", "QH", "JC"}, {"2C", "3C", "4C"}));
    Do("frames 1");
    Key("1");
    EXPECT_EQ(Do("state")["keyedSelection"], json::array({"J ♦", "10 ♠"})) << "one free cell empty: two cards at once";
    Key("3");
    EXPECT_EQ(Do("state")["columns"][2], json::array({"Q ♠", "J ♦", "10 ♠"}));
}

TEST_F(Keyboard, HAsksForTheHintOnceWhileItShowsAsTheButtonDoes) {
    GameManager& gm = Game();
    gm.SetTable(Position({"KH QC JD 10S", "9H", "QS AS", "KC", "KD", "KS 2S", "QH", "JC"}, {"2C", "3C", "4C"}));
    Do("frames 1");
    Do("dragcard AS home1");
    const int score = Do("state")["score"];
    // Two hints are paid for below, one point each, so the score must start at 2 or more.
    ASSERT_GT(score, 1);
    ASSERT_NE(gm.HintCard(), nullptr);
    // Five presses six frames apart all fall while the first hint shows; Key's longer waits could
    // outlast it.
    for (int press = 0; press < 5; ++press) {
        Do("key h");
        Do("frames 6");
    }
    EXPECT_EQ(Do("state")["score"], score - 1) << "one hint shows, and costs once";
    Do("wait 2");  // it has shown
    Do("key h");
    Do("frames 1");
    EXPECT_EQ(Do("state")["score"], score - 2) << "the next one costs again";
}

TEST_F(Keyboard, TabAndTheArrowsWalkAPopupsButtonsAndEnterPressesOne) {
    Do("tapbutton Menu");
    Do("wait 1");
    // Reads the last popup in the list, so it may be called only while one is open.
    auto focus = [&] { return Do("state")["popups"].back()["focus"]; };
    EXPECT_TRUE(focus().is_null()) << "no focus before a key";
    // The steps build on each other: each starts from the button the one before reached. Tab, Down
    // and Right go forward, Shift+Tab, Up and Left go back, and the ends join: Left from Easy
    // reaches Close, and Tab from there returns to Easy.
    const std::pair<const char*, const char*> walk[] = {
        {"tab", "Easy"},        {"down", "Medium"}, {"right", "Hard"}, {"up", "Medium"},
        {"shift+tab", "Easy"},  {"left", "Close"},  {"tab", "Easy"},   {"right", "Medium"},
        {"right", "Hard"},      {"right", "Expert"}, {"down", "New game"}, {"down", "Restart this deal"}};
    for (const auto& [key, reached] : walk) {
        Do(std::string("key ") + key);
        EXPECT_EQ(focus(), reached) << "after " << key;
    }
    PopUp* menu = PopUp::OpenPopups().back();
    EXPECT_NE(menu->FocusedButton()->GetNode()->Find("FocusFrame"), nullptr) << "the focus shows";
    // The title is no button, so the tap drops the focus and leaves the menu open for the next
    // key.
    Do("tapnode " + menu->_panel->Path() + "/Title");
    EXPECT_TRUE(focus().is_null()) << "a click lets go of it";
    Do("key shift+tab");
    EXPECT_EQ(focus(), "Close") << "backwards from nothing starts at the end";
    Do("key return");
    Do("wait 1");
    EXPECT_TRUE(PopUp::OpenPopups().empty()) << "Enter pressed Close";
}

TEST_F(Keyboard, CtrlNAsksBeforeLeavingADealAndKeysWaitUnderAPopup) {
    const json dealt = Do("state")["columns"];
    Key("1");
    Key("a");
    Key("ctrl+n");
    ASSERT_EQ(PopUp::OpenPopups().size(), 1u) << "the question about the deal in progress";
    // The first move filled cell a, so a move slipping past the popup would show in cell b, which
    // is checked next.
    Key("2");
    Key("b");
    EXPECT_TRUE(Do("state")["freecells"][1].is_null()) << "no move under the popup";
    Do("tapbutton Yes");
    Do("wait 3");
    const json state = Do("state");
    EXPECT_NE(state["columns"], dealt) << "another deal";
    EXPECT_EQ(state["moves"], 0);
}

}  // namespace
