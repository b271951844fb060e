// Taking moves back: an undo entry after every move, the cards flying back, and the points.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/game/LogCapture.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Moves are made by drag or tap, taken back, and the cards, points, move count and undo entries
// are compared with what they were. The undo stack starts with the deal as its lowest entry, and a
// finished move adds one. Start lays a position and saves it as a further entry, so that the first
// undo returns to it and not to the deal. PressUndo goes through the button on the screen, so it
// works only while touches are open and the button is enabled; tests that need the handler
// regardless call it directly.
class Undo : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // Puts a position on the table as the one to come back to.
    void Start(const std::vector<std::string>& columns, const std::vector<std::string>& freecells = {},
               const std::vector<std::string>& foundations = {}) {
        // The order matters: the position must lie on the table before it is saved, and the
        // buttons are refreshed last so that they follow the new stack.
        SetPosition(columns, freecells, foundations);
        Game().SaveUndoState();
        Game().RefreshLabelsAndButtons();
    }
    void PressUndo() { Tap(CenterOf(Game().cancelButton->GetNode())); }
    // The pieces of `line` between the separators.
    static std::vector<std::string> Entries(const std::string& line, const std::string& separator) {
        std::vector<std::string> entries;
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(separator, from);
            // With no separator left, the length computed from npos runs past the end and substr
            // stops at the end of the line, so the last piece is kept. "a, b" gives "a" and "b";
            // an empty line gives one empty piece.
            entries.push_back(line.substr(from, at - from));
            if (at == std::string::npos) return entries;
            from = at + separator.size();
        }
    }
    std::vector<std::string> AllColumns() {
        std::vector<std::string> columns;
        for (int i = 0; i < 8; ++i) columns.push_back(Column(i));
        return columns;
    }
};

TEST_F(Undo, NothingToTakeBackRightAfterTheDeal) {
    EXPECT_FALSE(Game().cancelButton->interactable());
    const auto dealt = AllColumns();
    // The button is disabled and would not pass a tap on, so the handler is called itself. It must
    // leave the deal's entry in place, as the count of 1 shows.
    Game().OnButtonPressed_Cancel();
    Advance(0.3f);
    EXPECT_EQ(Game().UndoStatesCount(), 1u);
    EXPECT_EQ(Game().Moves(), 0);
    EXPECT_EQ(AllColumns(), dealt);
}

TEST_F(Undo, TwoUndosAfterTwoMovesReturnToTheDeal) {
    const auto dealt = AllColumns();
    // The deal is random, so the card to drag is read from the end of the column.
    DragCard(Game().cardSlots[0]->GetLastCard()->ToString(), FreecellPoint(0));
    DragCard(Game().cardSlots[1]->GetLastCard()->ToString(), FreecellPoint(1));
    ASSERT_EQ(Game().Moves(), 2);
    ASSERT_TRUE(Game().cancelButton->interactable());

    PressUndo();
    // The card has to land and the touch lock to lift before the button can be tapped again.
    Advance(0.3f);
    PressUndo();
    Advance(0.3f);
    EXPECT_EQ(AllColumns(), dealt);
    EXPECT_EQ(Freecell(0), "");
    EXPECT_EQ(Freecell(1), "");
    EXPECT_FALSE(Game().cancelButton->interactable());
    // Undo adds to the count and does not lower it: two moves and two cards flying back make 4.
    EXPECT_EQ(Game().Moves(), 4) << "every card landing back counts as a move";
    EXPECT_EQ(Game().UndoStatesCount(), 1u);
}

TEST_F(Undo, RunFliesBackWithOnlyItsFirstCardMoving) {
    // QH to 8H is five cards, the limit with four free cells and no empty column, so the whole run
    // can go onto KC.
    Start({"5S QH JC 10H 9C 8H", "KC", "KD", "KS", "KH", "QC", "QD", "QS"});
    Game().UpdateScore(50, false);
    DragCard("QH", ColumnPoint(1));
    ASSERT_EQ(Column(1), Names("KC QH JC 10H 9C 8H"));
    ASSERT_EQ(Game().Score(), 49);

    PressUndo();
    EXPECT_EQ(FindCard("QH")->GetNode()->Parent(), Game().movingCardsParent);
    // JC stays attached to QH, so the flight moves one card and the rest follow.
    EXPECT_EQ(FindCard("JC")->GetNode()->Parent(), FindCard("QH")->GetNode());
    EXPECT_TRUE(Game().touchStealer->raycastTarget);
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("5S QH JC 10H 9C 8H"));
    EXPECT_EQ(Column(1), Names("KC"));
    // The move took the score from 50 to 49; undoing it does not give the point back but costs
    // another.
    EXPECT_EQ(Game().Score(), 48);
    EXPECT_FALSE(Game().touchStealer->raycastTarget);
    // The local position is relative to 5S, the card QH hangs under again, so y is one column
    // distance down.
    const engine::Vec2 offset = FindCard("QH")->GetNode()->LocalPosition();
    EXPECT_NEAR(offset.y, -Game().cardSlots[0]->CardsDistance(), 0.01f);
}

TEST_F(Undo, CardTakenBackOffAFoundationReturnsItsPoints) {
    struct Case {
        // Undo takes back the 10 points and charges 1 for itself: 30 - 10 - 1 = 19. From 3 the
        // result would be -8, so the score stops at 0.
        int scoreBeforeUndo, scoreAfter;
    } cases[] = {{30, 19}, {3, 0}};
    for (const Case& c : cases) {
        Start({"KC 6D", "KD", "KS", "KH", "QC", "QD", "QS", "QH"}, {}, {"AD 2D 3D 4D 5D"});
        DragCard("6D", FoundationPoint(0));
        ASSERT_TRUE(FindCard("6D")->IsFoundationCard());
        Game().UpdateScore(c.scoreBeforeUndo - Game().Score(), false);
        const int moves = Game().Moves();
        PressUndo();
        Advance(0.3f);
        EXPECT_EQ(Column(0), Names("KC 6D"));
        EXPECT_TRUE(FindCard("6D")->CardEnabled());
        EXPECT_EQ(Game().Score(), c.scoreAfter) << c.scoreBeforeUndo;
        EXPECT_EQ(Game().Moves(), moves + 1);
    }
}

TEST_F(Undo, CardBroughtBackFromAFoundationIntoAFreeCellCanMoveAgain) {
    Start({"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"}, {"6D"}, {"AD 2D 3D 4D 5D"});
    TapCard("6D");
    Advance(0.3f);
    ASSERT_TRUE(FindCard("6D")->IsFoundationCard());
    PressUndo();
    Advance(0.3f);
    ASSERT_EQ(Freecell(0), Names("6D"));
    EXPECT_TRUE(FindCard("6D")->CardEnabled());
    // A card on a foundation is disabled. The second tap shows that undo has really made the card
    // playable again, beyond the flag read above.
    TapCard("6D");
    Advance(0.3f);
    EXPECT_TRUE(FindCard("6D")->IsFoundationCard());
}

TEST_F(Undo, NothingToTakeBackOnceTheGameIsWon) {
    Start({"KH"}, {},
          {"AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
           "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"});
    TapCard("KH");
    Advance(0.3f);
    ASSERT_TRUE(Game().IsWon());
    const int score = Game().Score();
    // Called directly, since the win has locked the touches and disabled the button.
    Game().OnButtonPressed_Cancel();
    Advance(0.3f);
    EXPECT_EQ(Column(0), "") << "the King does not come back; it dances with the others";
    EXPECT_EQ(Game().Score(), score);
}

TEST_F(Undo, StackIsWrittenToTheLogTopFirst) {
    Start({"KC 9S", "10H", "KS", "KH", "QC", "QD", "QS", "QH"});
    DragCard("9S", ColumnPoint(1));
    // The capture starts after the move, so it holds just the lines of the two calls below.
    LogCapture log;
    Game().DebugUndoStates(false);
    Game().DebugUndoStates(true);
    const std::vector<std::string> lines = log.Texts();
    // The first call writes one line for each of three entries, the second a single line for the
    // top.
    ASSERT_EQ(lines.size(), 4u);  // the deal, the position put on the table, the move; then the top alone
    EXPECT_EQ(lines[0].rfind("00 - [", 0), 0u) << lines[0];
    // Cards are listed in the random deal's order, so 9S may come anywhere, last included.
    const std::vector<std::string> entries = Entries(lines[0].substr(5), ", ");
    // The first five characters, "00 - ", are cut off so that the remainder splits into one piece
    // for each of the 52 cards.
    EXPECT_EQ(entries.size(), 52u) << lines[0];
    // An entry names a card and what it lies on. The top has 9S on 10H; the line below it, from
    // before the move, still has it on KC.
    EXPECT_NE(std::ranges::find(entries, "[" + Names("9S") + " -> " + Names("10H") + "]"), entries.end()) << lines[0];
    EXPECT_NE(lines[1].find("[" + Names("9S") + " -> " + Names("KC") + "]"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("02 - ", 0), 0u) << lines[2];
    // The top alone is headed by the number of entries, 3, and not by its index.
    EXPECT_EQ(lines[3].rfind("3 [", 0), 0u) << lines[3];
    EXPECT_EQ(lines[3].find(", "), std::string::npos) << "the top alone is joined by blanks";
}

}  // namespace
