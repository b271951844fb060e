// Auto-complete: when it is offered, its button, and the cards going home one at a time.
#include <algorithm>

#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "game/app/GDManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotFoundation.h"
#include "tests/game/play/aids/AidsFixture.h"

namespace {

// Lays a position, runs the auto-complete check and reads the result from the button itself: its
// active flag, whether it can be pressed, its scale and its running tween. SetPosition alone does
// not update the button, so a test calls CheckForAutoComplete or OnMoveFinished afterwards, or
// leaves that out on purpose to keep a stale button. The last test follows the whole run home
// frame by frame.
class AutoComplete : public AidsFixture {
protected:
    engine::Node* Button() const { return Game().autoCompleteButton->GetNode(); }
    bool Offered() const {
        // All three must hold, so a button still growing or shrinking does not count as offered;
        // the scale has to have reached exactly 1.
        return Button()->ActiveSelf() && Game().autoCompleteButton->interactable() && Button()->LocalScale().x == 1;
    }
    bool Animating() const { return engine::TweenRegistry::Current().IsTweening(static_cast<const void*>(Button())); }
    void Check(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {}) {
        SetPosition(columns, freecells);
        Game().CheckForAutoComplete();
        // Long enough for the grow or shrink animation to end, so the callers see the settled
        // state.
        Advance(0.3f);
    }
};

// Eight of each suit are home; the twenty cards left lie sorted, 9♣ and 9♥ in free cells.
const std::vector<std::string> kEightOfEachHome = {"AC 2C 3C 4C 5C 6C 7C 8C", "AD 2D 3D 4D 5D 6D 7D 8D",
                                                   "AS 2S 3S 4S 5S 6S 7S 8S", "AH 2H 3H 4H 5H 6H 7H 8H"};
// No column has a card on a lower one: 18 cards here and two in the free cells make the twenty.
// 10♠ lies under 10♣ and so can only go home after it.
const std::vector<std::string> kTwentyLeft = {"KC QC JC 10D", "KD QD 9D", "KS QS JS 10S 10C", "KH QH JH 10H 9S",
                                              "JD", "", "", ""};
const std::vector<std::string> kTwentyLeftFreecells = {"9C", "", "9H", ""};

// A column passes when each card is equal to or lower than the one it lies on. 9, 9, 5, 2 passes;
// 9, 5, 7 fails because the 7 lies on the 5. The last case puts its bad pair in the eighth column,
// so a search that ends early would miss it.
TEST_F(AutoComplete, OfferedWhenNoColumnHasACardOnALowerOne) {
    struct Case {
        const char* what;
        std::vector<std::string> columns, freecells;
        bool offered;
    } cases[] = {
        {"9, 9, 5, 2 with equal values and any suits", {"9C 9D 5S 2H", "KD"}, {}, true},
        {"9, 5, 7", {"9C 5D 7S", "KD"}, {}, false},
        {"single cards and empty columns", {"3H", "", "KD"}, {}, true},
        {"the free cells are not looked at", {"KD QC"}, {"2S", "9H"}, true},
        {"a lower card under a higher one in the last column", {"KD QC", "", "", "", "", "", "", "4H 6S"}, {}, false},
    };
    // The cases share one game, so the button also has to change from shown to hidden and back
    // between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check(c.columns, c.freecells);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(Button()->ActiveSelf(), c.offered) << "hidden when not offered";
    }
}

// Walks through the four transitions: hidden to hidden, hidden to shown, shown to shown and shown
// to hidden. Only the two that change the state may start a tween.
TEST_F(AutoComplete, ButtonAnimatesOnlyWhenItsStateChanges) {
    Check({"9C 5D 7S"});
    ASSERT_FALSE(Button()->ActiveSelf());
    Game().CheckForAutoComplete();
    EXPECT_FALSE(Animating()) << "hidden and still not possible";

    SetPosition({"9C 7S 5D"});
    Game().CheckForAutoComplete();
    EXPECT_TRUE(Animating());
    // No frame has run since the check, so this is the starting scale of the growth.
    EXPECT_EQ(Button()->LocalScale().x, 0);
    Advance(0.3f);
    ASSERT_TRUE(Offered());
    Game().CheckForAutoComplete();
    EXPECT_FALSE(Animating()) << "shown and still possible";

    SetPosition({"9C 5D 7S"});
    Game().CheckForAutoComplete();
    EXPECT_TRUE(Animating());
    EXPECT_FALSE(Game().autoCompleteButton->interactable()) << "not pressable while it shrinks";
    Advance(0.3f);
    EXPECT_FALSE(Button()->ActiveSelf());
}

// The position stays the same throughout, so the setting alone decides, and the next check after
// switching it on is enough to offer the button.
TEST_F(AutoComplete, SettingOffNeverOffersItAndSwitchingOnOffersItAtOnce) {
    GDManager::Instance()->autoCompleteEnabled = false;
    Check({"9C 9D 5S 2H"});
    EXPECT_FALSE(Button()->ActiveSelf());
    GDManager::Instance()->autoCompleteEnabled = true;
    Game().CheckForAutoComplete();
    Advance(0.3f);
    EXPECT_TRUE(Offered());
}

// The position changes without a new check, so the button still shows the old answer and the press
// has to test the table itself. An accepted press ends the game and empties the undo states; here
// both must be untouched.
TEST_F(AutoComplete, PressOnATableThatCannotBeFinishedIsRefused) {
    Check({"9C 9D 5S 2H"});
    ASSERT_TRUE(Offered());
    SetPosition({"9C 5D 7S"});  // the button is still there while it shrinks away
    Game().OnButtonPressed_AutoComplete();
    EXPECT_FALSE(Game().IsGameOver());
    EXPECT_GT(Game().UndoStatesCount(), 0u);
}

TEST_F(AutoComplete, TwentyCardsGoHomeOneAtATimeLowestFirstColumnsBeforeFreeCells) {
    GameManager& gm = Game();
    SetPosition(kTwentyLeft, kTwentyLeftFreecells, kEightOfEachHome);
    // The work after a move both offers the button and finds a hint, so the press below has a hint
    // to clear.
    gm.OnMoveFinished(true);
    Advance(0.3f);
    ASSERT_TRUE(Offered());
    ASSERT_NE(gm.HintCard(), nullptr);
    const int score = gm.Score(), moves = gm.Moves();

    gm.autoCompleteButton->onClick.Invoke();
    // The game counts as over from the press on, before the first card has landed.
    EXPECT_TRUE(gm.IsGameOver());
    EXPECT_EQ(gm.HintCard(), nullptr);
    EXPECT_EQ(gm.UndoStatesCount(), 0u);
    EXPECT_FALSE(gm.cancelButton->interactable());
    EXPECT_FALSE(gm.hintButton->interactable());

    std::vector<std::string> order;
    std::vector<GameCard*> waiting;
    for (GameCard* c : gm.Cards())
        if (!c->IsFoundationCard()) waiting.push_back(c);
    ASSERT_EQ(waiting.size(), 20u);
    // The limit of 600 frames ends the loop if a card never lands. The checks below count 60
    // frames as one second.
    int frames = 0, landedAfterOneSecond = 0;
    while (!waiting.empty() && frames < 600) {
        Tick();
        ++frames;
        int flying = 0;
        for (GameCard* c : waiting) flying += c->isBusy ? 1 : 0;
        EXPECT_LE(flying, 1) << "one card at a time";
        // Erasing returns the next element, so the iterator moves on by itself only when the card
        // stays in the list.
        for (auto it = waiting.begin(); it != waiting.end();) {
            // The last landing wins, and the win animation takes every card off at once.
            if (((*it)->IsFoundationCard() || gm.IsWon()) && !(*it)->isBusy) {
                order.push_back((*it)->ToString());
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (frames == 60) landedAfterOneSecond = static_cast<int>(order.size());
    }
    // Within one value the columns go from left to right, then the free cells: 9♦ and 9♠ are
    // column tops, 9♣ and 9♥ wait in cells. 10♣ goes before 10♠ because it lies on top of it.
    EXPECT_EQ(order, (std::vector<std::string>{"9 ♦", "9 ♠", "9 ♣", "9 ♥", "10 ♦", "10 ♣", "10 ♠", "10 ♥",
                                               "J ♣", "J ♠", "J ♥", "J ♦", "Q ♣", "Q ♦", "Q ♠", "Q ♥",
                                               "K ♣", "K ♦", "K ♠", "K ♥"}));
    EXPECT_LE(landedAfterOneSecond, 10) << "each flight takes 0.1 s";
    // A flight of 0.1 s is 6 frames, so twenty cards flying one after the other need at least 120.
    EXPECT_GE(frames, 20 * 6);
    EXPECT_TRUE(gm.IsWon());
    EXPECT_EQ(gm.Score(), score + 20 * 10);
    // The last landing ends the game instead of counting a move.
    EXPECT_EQ(gm.Moves(), moves + 19);
    EXPECT_FALSE(gm.hintButton->interactable());
}

}  // namespace
