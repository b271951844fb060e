// Cards dragged with the pointer and dropped on cards, columns, free cells and foundations,
// on small positions put on a running table.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Small positions are laid on a started game screen, cards are dragged with the pointer, and the
// piles, score, move count and undo entries are read back. SetUp starts the screen once for a
// test, so tests that loop over cases lay a new position and set or read their starting counts
// again in every round. An accepted drop is in its pile as soon as the drag returns, while a
// refused card first flies back under the moving layer with touches locked. Tests of a refused
// drag therefore advance the time before they look at the pile or drag again.
class DragAndDrop : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // The raycast flag of the touch stealer stands for the lock: while it is set, the image takes
    // presses meant for the table. One test clears it by hand to press past the lock.
    bool TouchesLocked() { return Game().touchStealer->raycastTarget; }
};

// Fillers that keep columns occupied, since an empty column would raise the number of cards that
// move at once. The first test lays three columns of its own and five of these, which makes eight.
const std::string kFullRow[] = {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"};

TEST_F(DragAndDrop, RunUpToTheLimitMovesOntoACardAndALongerOneCannotBePickedUp) {
    // Four empty free cells, no empty column: five cards move at once.
    SetPosition({"10S 9H 8S 7H 6S 5H", "JD", "10C", kFullRow[0], kFullRow[1], kFullRow[2], kFullRow[3], kFullRow[4]});
    const int moves = Game().Moves();

    // 10S fits on JD by rank and colour, so length alone stops it: the run has six cards and the
    // limit is 4 free cells + 1 = 5.
    DragCard("10S", ColumnPoint(1));
    Advance(0.5f);
    EXPECT_EQ(Column(0), Names("10S 9H 8S 7H 6S 5H"));
    EXPECT_EQ(Column(1), Names("JD"));
    EXPECT_EQ(Game().Moves(), moves);

    // From 9H down the run has five cards, exactly the limit. It counts as one move, not as five.
    DragCard("9H", ColumnPoint(2));
    EXPECT_EQ(Column(2), Names("10C 9H 8S 7H 6S 5H"));
    EXPECT_EQ(Column(0), Names("10S"));
    EXPECT_EQ(Game().Moves(), moves + 1);
    EXPECT_FALSE(TouchesLocked());
}

TEST_F(DragAndDrop, EmptyColumnRefusesARunPastItsOwnLimitWithAMessage) {
    // Two free cells taken and one empty column: 6 onto a card, 3 into the empty column.
    SetPosition({"KH QS JH 10S 9H 8S 7H", "KD", "KS", "KC", "QC", "QD", "2S", ""}, {"2C", "2D"});
    // The message must be hidden beforehand, or its being active after the drop would prove
    // nothing.
    engine::Node* message = Game().msg_NotEnoughSpots;
    ASSERT_FALSE(message->ActiveSelf());
    const engine::Vec2 start = FindCard("QS")->GetNode()->Position();

    // The run from QS has six cards. With two cells free and one empty column, (2 + 1) x 2 = 6
    // lets it be picked up, but an empty column that is itself the target does not count as a
    // spare, so (2 + 1) x 1 = 3 refuses it there.
    DragCard("QS", ColumnPoint(7));
    EXPECT_TRUE(message->ActiveSelf());
    EXPECT_TRUE(TouchesLocked()) << "the run flies back";
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("KH QS JH 10S 9H 8S 7H"));
    EXPECT_NEAR(FindCard("QS")->GetNode()->Position().y, start.y, 0.01f);
    EXPECT_FALSE(TouchesLocked());
    // Together with the 0.3 s above this reads the message about 3.2 s after the drop, and the
    // next step about 4.2 s after it, which leaves room for the fades on both sides of the 3 s.
    Advance(2.9f);
    EXPECT_TRUE(message->ActiveSelf()) << "stays 3 s after fading in";
    Advance(1.0f);
    EXPECT_FALSE(message->ActiveSelf());

    // 9H 8S 7H is three cards, the most this empty column takes now, so the same target accepts
    // it.
    DragCard("9H", ColumnPoint(7));
    EXPECT_EQ(Column(7), Names("9H 8S 7H"));
}

TEST_F(DragAndDrop, CardDroppedBackOnItsOwnCardReturnsAndCountsNothing) {
    SetPosition({"10D 9S", "KC", "KD", "KS", "KH", "QC", "QD", "QS"});
    const int moves = Game().Moves(), score = Game().Score();
    const std::size_t snapshots = Game().UndoStatesCount();
    GameCard* nine = FindCard("9S");
    const engine::Vec2 start = nine->GetNode()->Position();

    // 9S on 10D is a legal pair, so a check of rank and colour alone would accept this drop as a
    // move. The card's own starting place has to be recognised as well.
    DragCard("9S", FindCard("10D")->TouchPoint());
    // Read before any time is advanced: the card is still on the moving layer and joins its column
    // again only when it lands.
    EXPECT_EQ(nine->GetNode()->Parent(), Game().movingCardsParent);
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("10D 9S"));
    EXPECT_NEAR((nine->GetNode()->Position() - start).Length(), 0, 0.01f);
    EXPECT_EQ(Game().Moves(), moves);
    EXPECT_EQ(Game().Score(), score);
    EXPECT_EQ(Game().UndoStatesCount(), snapshots);
    EXPECT_FALSE(nine->isBusy);
}

TEST_F(DragAndDrop, RunDroppedOnAnyCardOfAColumnLandsOnItsLastCard) {
    SetPosition({"KD 8D 7C", "KC 4H 9S", "KS", "KH", "QC", "QD", "QS", "QH"});
    // 8D does not fit on 4H but does fit on 9S, the last card. Landing there shows that a drop on
    // a covered card is judged against the end of its column.
    DragCard("8D", FindCard("4H")->TouchPoint());
    EXPECT_EQ(Column(1), Names("KC 4H 9S 8D 7C"));
    EXPECT_EQ(Column(0), Names("KD"));
    // It rests one column distance below the card it now lies on.
    const engine::Vec2 offset = FindCard("8D")->GetNode()->Position() - FindCard("9S")->GetNode()->Position();
    EXPECT_NEAR(offset.x, 0, 0.01f);
    // The y axis points up, so a card lower in the column has the smaller y. The distance is asked
    // of the receiving column, index 1, not of the one the run left.
    EXPECT_NEAR(offset.y, -Game().cardSlots[1]->CardsDistance(), 0.01f);
}

TEST_F(DragAndDrop, FoundationTakesTheAceOrTheNextCardOfItsSuit) {
    // Foundation 0 holds diamonds up to the 5 and foundation 1 is empty. 6D is next in suit, 6H
    // has the right rank but the wrong suit, AS may open an empty foundation, and 2C may not.
    struct Case {
        const char* card;
        int foundation;
        bool lands;
    } cases[] = {{"6D", 0, true}, {"6H", 0, false}, {"AS", 1, true}, {"2C", 1, false}};
    for (const Case& c : cases) {
        SetPosition({std::string("KC ") + c.card, "KD", "KS", "KH", "QC", "QD", "QS", "QH"}, {},
                    {"AD 2D 3D 4D 5D"});
        // The points are added so that a wrongly charged one would show; at zero the score cannot
        // drop and the mistake would stay hidden.
        Game().UpdateScore(100, false);
        const int score = Game().Score();
        DragCard(c.card, FoundationPoint(c.foundation));
        Advance(0.3f);
        GameCard* card = FindCard(c.card);
        EXPECT_EQ(card->IsFoundationCard(), c.lands) << c.card;
        EXPECT_EQ(Column(0), c.lands ? Names("KC") : Names(std::string("KC ") + c.card)) << c.card;
        EXPECT_EQ(Game().Score(), c.lands ? score + 10 : score) << c.card;
        // A card on a foundation is disabled and can no longer be picked up, while a refused one
        // must stay usable.
        EXPECT_EQ(card->CardEnabled(), !c.lands) << c.card;
    }
}

TEST_F(DragAndDrop, DisabledCardIsNeitherDraggedNorTapped) {
    // 5H does not continue a run from 9S, so 9S is blocked. It would fit on 10H, and column 2 is
    // empty, so both the drag and the tap would have a target if the card were enabled.
    SetPosition({"9S 5H", "10H", "", "KS", "KH", "QC", "QD", "QS"});
    ASSERT_FALSE(FindCard("9S")->CardEnabled());
    const int moves = Game().Moves();
    DragCard("9S", ColumnPoint(1));
    TapCard("9S");
    Advance(0.5f);
    EXPECT_EQ(Column(0), Names("9S 5H"));
    EXPECT_EQ(Game().Moves(), moves);
}

TEST_F(DragAndDrop, FreeCellTakesASingleCardOnly) {
    SetPosition({"KS QH JC", "KC", "KD", "KH", "QC", "QD", "QS", "JH"});
    // QH JC is an ordered run and can be lifted as a whole, so the refusal comes from the cell,
    // although it is empty.
    DragCard("QH", FreecellPoint(0));
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("KS QH JC"));
    // The flight back is over by now, so touches are open again and JC alone can go to the same
    // cell.
    DragCard("JC", FreecellPoint(0));
    EXPECT_EQ(Freecell(0), Names("JC"));
    EXPECT_TRUE(FindCard("JC")->CardEnabled());
}

TEST_F(DragAndDrop, MoveOntoACardCostsAPointAndTheScoreNeverGoesBelowZero) {
    struct Case {
        int scoreBefore, scoreAfter;
    } cases[] = {{5, 4}, {0, 0}};
    for (const Case& c : cases) {
        SetPosition({"KC", "KD 9S", "10H", "KH", "QC", "QD", "QS", "QH"});
        // UpdateScore adds its first argument, so passing the difference sets the score exactly:
        // with 100 on the board and 5 wanted, it is given -95.
        Game().UpdateScore(c.scoreBefore - Game().Score(), false);
        DragCard("9S", ColumnPoint(2));
        EXPECT_EQ(Column(2), Names("10H 9S"));
        EXPECT_EQ(Game().Score(), c.scoreAfter);
        EXPECT_EQ(Game().scoreLabel->text(), std::to_string(c.scoreAfter));
    }
}

TEST_F(DragAndDrop, FiftySecondCardEndsPlayInsteadOfTheEndOfMoveStep) {
    SetPosition({"KH"}, {},
                {"AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
                 "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"});
    const int moves = Game().Moves();
    const int score = Game().Score();
    // KH is the 52nd card to reach the foundations. The win takes the place of the usual end of a
    // move: the move is not counted and the undo entries are dropped, yet the 10 points for the
    // foundation are still given.
    DragCard("KH", FoundationPoint(3));
    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Game().Moves(), moves);
    EXPECT_EQ(Game().UndoStatesCount(), 0u);
    EXPECT_EQ(Game().Score(), score + 10);
    EXPECT_TRUE(TouchesLocked());
    EXPECT_FALSE(Game().cancelButton->interactable());
    // The clock normally ticks every 0.33 s, so about six ticks would fall into the two seconds if
    // it still ran.
    const float time = Game().PlayTime();
    Advance(2.0f);
    EXPECT_EQ(Game().PlayTime(), time) << "the clock stops at the win";
}

TEST_F(DragAndDrop, UnlockingTouchesEnablesEveryButtonThenReappliesTheUndoAndHintRules) {
    engine::Button* menu = Game().GetNode()->GetScene()->Root()->Find("RootCanvas/GameplayArea/BottomPanel/Menu")
                               ->GetComponent<engine::Button>();
    ASSERT_NE(menu, nullptr);
    // Locking with the second argument set switches the buttons off too. That gives the next call,
    // which locks without it, a state it must leave alone.
    Game().EnableTouches(false, true);
    ASSERT_FALSE(menu->interactable());

    Game().EnableTouches(false, false);  // a flight: buttons stay as they are
    EXPECT_FALSE(menu->interactable());
    EXPECT_TRUE(TouchesLocked());

    // When unlocking, the buttons come back even though the second argument is false. Undo and
    // hint are then set by their own rules, so undo ends up disabled here.
    Game().EnableTouches(true, false);
    EXPECT_TRUE(menu->interactable());
    EXPECT_FALSE(Game().cancelButton->interactable()) << "nothing to undo after the deal";
    // The deal is random and may or may not offer a hint, so the button is compared with the hint
    // card instead of a fixed value.
    EXPECT_EQ(Game().hintButton->interactable(), Game().HintCard() != nullptr);
    EXPECT_FALSE(TouchesLocked());
}

TEST_F(DragAndDrop, CardLetGoOverTheCellOrEmptyColumnItCameFromIsNoMove) {
    struct Case {
        const char* what;
        std::vector<std::string> columns, freecells;
        const char* card;
        bool fromCell;
    } cases[] = {
        {"its free cell", {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"}, {"", "5D"}, "5D", true},
        {"its column, now empty", {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "5D"}, {}, "5D", false},
    };
    for (const Case& c : cases) {
        SetPosition(c.columns, c.freecells);
        const int moves = Game().Moves(), score = Game().Score();
        const std::size_t entries = Game().UndoStatesCount();
        // Carried away and brought back to where it was picked up.
        const engine::Vec2 back = FindCard(c.card)->TouchPoint();
        // The pointer is moved by hand because the drag must leave the pile and end where it
        // began. Press, moves and release are queued with a frame after each, going 300 down, then
        // 150, then back to 0.
        events->QueuePointerDown(back);
        Tick();
        for (const engine::Vec2 at : {back + engine::Vec2{0, -300}, back + engine::Vec2{0, -150}, back}) {
            events->QueuePointerMove(at);
            Tick();
        }
        events->QueuePointerUp(back);
        Tick();
        Advance(0.3f);
        // The empty cell or column would accept a lone 5D by the rules, so without a check for the
        // starting place this would count as a move.
        EXPECT_EQ(c.fromCell ? Freecell(1) : Column(7), Names(c.card)) << c.what;
        EXPECT_EQ(Game().Moves(), moves) << c.what;
        EXPECT_EQ(Game().Score(), score) << c.what;
        EXPECT_EQ(Game().UndoStatesCount(), entries) << c.what;
        EXPECT_FALSE(Game().msg_NotEnoughSpots->ActiveSelf()) << c.what << ": a returned card is no refusal";
        EXPECT_FALSE(TouchesLocked()) << c.what;
    }
}

// A refused drag flies back with an overshoot that can carry it past the touch lock's edge,
// where a press reaches the card itself: it must not be picked up in mid-air.
TEST_F(DragAndDrop, ACardFlyingBackCannotBePickedUp) {
    SetPosition({"KC 9C", "KD", "KS", "KH", "QC", "QD", "QS", "QH"});
    GameCard* nine = FindCard("9C");
    // An empty foundation takes an Ace first, so 9C is refused and starts its flight back.
    DragCard("9C", FoundationPoint(3));
    // Seven frames are about 0.12 s at 60 frames a second, short of the 0.3 s that other tests
    // allow for a flight back.
    Tick(7);
    ASSERT_EQ(nine->GetNode()->Parent(), Game().movingCardsParent) << "still flying back";
    Game().touchStealer->raycastTarget = false;  // as where the lock does not reach
    Drag(nine->TouchPoint(), ColumnPoint(3));
    Advance(10.0f);
    EXPECT_EQ(Column(0), Names("KC 9C"));
    EXPECT_NE(nine->GetNode()->Parent(), Game().movingCardsParent);
    int onTable = 0;
    // Counts the cards that are not under the moving layer. All 52 must be, or a second pickup has
    // left one stranded there.
    for (GameCard* c : Game().Cards()) onTable += c->GetNode()->IsChildOf(Game().movingCardsParent) ? 0 : 1;
    EXPECT_EQ(onTable, 52);
    EXPECT_FALSE(TouchesLocked());
}

TEST_F(DragAndDrop, AColumnSlotUnderItsCardsRefusesEvenACardThatFitsTheLastOne) {
    SetPosition({"KC 9S", "10H", "KS", "KH", "QC", "QD", "QS", "QH"});
    // The slot's event is raised directly, so the slot receives the drop and not the 10H lying on
    // it. 9S would fit on 10H, which shows that an occupied slot does not pass the drop on to its
    // last card.
    Game().cardSlots[1]->OnCardDropped.Invoke(FindCard("9S"));
    EXPECT_EQ(Column(0), Names("KC 9S"));
    EXPECT_TRUE(Game().msg_NotEnoughSpots->ActiveSelf());
}

}  // namespace
