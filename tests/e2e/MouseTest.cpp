// The mouse through the driver: a double click sends a card home with its flight, points and
// undo; the right button (or a finger resting) on a buried card shows it whole and changes
// nothing.
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/game/rules/TablePositions.h"

namespace {

// Each test starts from this fixture's small table. A column's cards are listed from the bottom
// up, so index 0 is the king of clubs under the ace of diamonds, and index 2 ends in the uncovered
// 7 of clubs.
class Mouse : public HeadlessGame {
protected:
    void SetUp() override {
        Do("wait 2.5");  // the deal lands
        // The random deal is replaced with a fixed position, so the tests can name cards. The ace
        // and 2 of diamonds lie uncovered and can go home in turn, while the 7 of clubs has no
        // foundation to go to.
        Game().SetTable(TablePositions::Position({"KC AD", "KD 2D", "9S 8H 7C", "KS", "QC", "QD", "QS", "QH"}));
        Do("frames 1");
    }
    // A node already marked for destruction counts as gone, so the result is null even if the
    // parent can still find it.
    engine::Node* PeekedNode() {
        engine::Node* node = Game().movingCardsParent->Find("PeekedCard");
        return node && !node->IsPendingDestroy() ? node : nullptr;
    }
};

TEST_F(Mouse, ADoubleClickSendsACardHomeAndUndoBringsItBack) {
    GDManager::Instance()->tapToMoveEnabled = false;
    const json before = Do("state");
    Do("tapcard AD");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["columns"], before["columns"]) << "without tap-to-move one tap does nothing";

    Do("doubletapcard AD");
    // This is read before any wait, while the card is still on its way.
    EXPECT_TRUE(Game().touchStealer->raycastTarget) << "it flies as every move does";
    Do("wait 0.5");
    json state = Do("state");
    EXPECT_EQ(state["foundations"][0], json::array({"A ♦"}));
    EXPECT_EQ(state["moves"], before["moves"].get<int>() + 1);
    EXPECT_GT(state["score"].get<int>(), before["score"].get<int>()) << "a card home scores";

    Do("doubletapcard 7C");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["columns"][2], before["columns"][2]) << "no foundation takes it: a tap, and taps are off";

    // One undo is enough to restore the columns only because the double tap on the 7 of clubs made
    // no move. Had it made one, the ace would still be home here.
    Do("key u");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["columns"], before["columns"]) << "undone like any move";
}

TEST_F(Mouse, QuickTapsWithTapToMoveSendCardAfterCardAway) {
    Do("doubletapcard AD");
    Do("wait 0.5");
    Do("doubletapcard 2D");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["foundations"][0], json::array({"A ♦", "2 ♦"}));
    Do("doubletapcard 7C");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["columns"][2], json::array({"9 ♠", "8 ♥"})) << "no home for it: it goes where a tap sends it";
}

TEST_F(Mouse, TheRightButtonShowsABuriedCardWholeUntilLetGo) {
    const json before = Do("state");
    Do("peekcard 8H");
    ASSERT_EQ(Do("state")["peeked"], "8 ♥");
    engine::Node* shown = PeekedNode();
    ASSERT_NE(shown, nullptr);
    const engine::Rect card = Game().Cards().front()->GetNode()->WorldRect();
    EXPECT_NEAR(shown->WorldRect().width, card.width, card.width * 0.1f) << "as large as the cards";
    GameCard* buried = nullptr;
    for (GameCard* c : Game().Cards())
        if (c->ToString() == "8 ♥") buried = c;
    ASSERT_NE(buried, nullptr);
    EXPECT_NEAR(shown->Position().y, buried->GetNode()->Position().y, 1) << "where it lies";
    // The button is still held during this second, so the columns are compared while the peek is
    // showing.
    Do("wait 1");
    EXPECT_EQ(Do("state")["columns"], before["columns"]);

    Do("rightrelease");
    Do("frames 1");
    EXPECT_TRUE(Do("state")["peeked"].is_null());
    EXPECT_EQ(PeekedNode(), nullptr);
    const json after = Do("state");
    EXPECT_EQ(after["columns"], before["columns"]);
    EXPECT_EQ(after["moves"], before["moves"]);

    Do("peekcard 7C");
    EXPECT_TRUE(Do("state")["peeked"].is_null()) << "a card with nothing on it is already in sight";
    Do("rightrelease");
}

TEST_F(Mouse, OnATouchScreenAFingerRestingOnABuriedCardPeeksIt) {
    // The cast in the last return gives both returns the type GameCard*, which the lambda's
    // deduced return type needs. Callers use the result at once, so the name must be that of a
    // card on the table.
    auto cardNamed = [&](const std::string& name) {
        for (GameCard* c : Game().Cards())
            if (c->ToString() == name) return c;
        return static_cast<GameCard*>(nullptr);
    };
    const json before = Do("state");
    const engine::Vec2 onKing = cardNamed("K ♣")->TouchPoint();
    // Press and release are queued separately so that the finger stays down through the wait. Both
    // use the same point, so the gesture is a rest and not a drag.
    app.Events().QueuePointerDown(onKing);
    Do("wait 0.7");
    EXPECT_EQ(Do("state")["peeked"], "K ♣");
    app.Events().QueuePointerUp(onKing);
    Do("wait 0.5");
    json state = Do("state");
    EXPECT_TRUE(state["peeked"].is_null());
    EXPECT_EQ(state["columns"], before["columns"]) << "the finger lifted is no tap";

    const engine::Vec2 onAce = cardNamed("A ♦")->TouchPoint();
    app.Events().QueuePointerDown(onAce);
    Do("wait 0.7");
    EXPECT_TRUE(Do("state")["peeked"].is_null()) << "a card that can be picked up is not peeked";
    app.Events().QueuePointerUp(onAce);
    Do("wait 0.5");
    // The king was pressed just as long and stayed put. What differs is that its press had turned
    // into a peek, while this one had not.
    EXPECT_EQ(Do("state")["foundations"][0], json::array({"A ♦"})) << "a slow tap still moves it";
}

}  // namespace
