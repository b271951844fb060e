// Desktop keys through the driver: a move with two keys, undo with U and Ctrl+Z, a new game
// with Ctrl+N asking first about the deal in progress, and keys doing nothing under a popup.
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

class Keyboard : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the deal lands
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

    Key("b");
    Key("h");
    EXPECT_EQ(Do("state")["freecells"][1], top) << "a card that cannot go home stays";

    Key("u");
    EXPECT_EQ(Do("state")["columns"], dealt);
    Key("3");
    Key("a");
    Key("ctrl+z");
    EXPECT_EQ(Do("state")["columns"], dealt) << "Ctrl+Z undoes too";
    EXPECT_FALSE(Do("key ctrl+", true).value("ok", true)) << "a key the driver does not know";
}

TEST_F(Keyboard, CtrlNAsksBeforeLeavingADealAndKeysWaitUnderAPopup) {
    const json dealt = Do("state")["columns"];
    Key("1");
    Key("a");
    Key("ctrl+n");
    ASSERT_EQ(PopUp::OpenPopups().size(), 1u) << "the question about the deal in progress";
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
