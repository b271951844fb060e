// A tapped card flies to the first place that takes it: the hint's target, then a
// foundation, a column's last card, an empty column, a free cell.
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Taps a card on a prepared position and checks where it lies once its flight is over. The tables
// of cases give each tapped card several possible targets, so the landing place shows which one is
// preferred, and the later table adds moves that are legal but pointless. PlaceOf turns the card's
// place in the node tree into a short name, which is compared with the expected one. It finds no
// pile for a card still in flight, so time is advanced before it is asked.
class TapToMove : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // Where the card lies now, named as the driver names targets.
    std::string PlaceOf(const std::string& name) {
        GameManager& gm = Game();
        GameCard* card = FindCard(name);
        // A card in a column hangs under the card it lies on, so the whole chain of parents
        // counts, not just the direct one. Names count from 1: index 2 of the columns is "col3".
        for (std::size_t i = 0; i < gm.cardSlots.size(); ++i)
            if (card->GetNode()->IsChildOf(gm.cardSlots[i]->GetNode())) return "col" + std::to_string(i + 1);
        for (std::size_t i = 0; i < gm.freecellSlots.size(); ++i)
            if (card->GetNode()->IsChildOf(gm.freecellSlots[i]->GetNode())) return "cell" + std::to_string(i + 1);
        for (std::size_t i = 0; i < gm.foundationSlots.size(); ++i)
            if (card->GetNode()->IsChildOf(gm.foundationSlots[i]->GetNode())) return "home" + std::to_string(i + 1);
        return "?";
    }
};

TEST_F(TapToMove, CardGoesToTheFirstPlaceInTheFixedOrder) {
    // Each position also offers a later place in the order. In the second case 5D could go on 6C
    // or into the empty column 3, but foundation 1 holds diamonds up to the 4 and wins.
    struct Case {
        const char* what;
        std::vector<std::string> columns, freecells, foundations;
        const char* tapped;
        const char* lands;
    } cases[] = {
        {"an Ace to the first empty foundation", {"KC AD", "KD", "KS", "KH", "QC", "QD", "QS", ""}, {}, {"AC"}, "AD", "home2"},
        {"a foundation before a column", {"KC 5D", "6C", "", "KH", "QC", "QD", "QS", "QH"}, {}, {"AD 2D 3D 4D"}, "5D", "home1"},
        {"the first column before an empty one", {"KH 5D", "KS", "6C", "6S", "", "QD", "QS", "QH"}, {}, {}, "5D", "col3"},
        {"an empty column before a free cell", {"KH 5D", "KS", "KC", "KD", "", "QD", "QS", "QH"}, {}, {}, "5D", "col5"},
        {"the first empty free cell last", {"KH 5D", "KS", "KC", "KD", "QC", "QD", "QS", "QH"}, {"2C"}, {}, "5D", "cell2"},
        {"a run to a column", {"KH 6C 5D", "KS", "7H", "KD", "QC", "QD", "QS", "QH"}, {}, {}, "6C", "col3"},
    };
    for (const Case& c : cases) {
        SetPosition(c.columns, c.freecells, c.foundations);
        const int moves = Game().Moves();
        TapCard(c.tapped);
        // Read before time is advanced, while the card is under way; the flag must be clear again
        // after landing.
        EXPECT_TRUE(Game().touchStealer->raycastTarget) << c.what << ": touches are locked while it flies";
        Advance(0.3f);
        EXPECT_EQ(PlaceOf(c.tapped), c.lands) << c.what;
        EXPECT_EQ(Game().Moves(), moves + 1) << c.what;
        EXPECT_FALSE(Game().touchStealer->raycastTarget) << c.what;
    }
    // The last case is still on the table: 6C went to 7H and must have brought 5D with it.
    EXPECT_EQ(Column(2), Names("7H 6C 5D")) << "the run came along";
}

TEST_F(TapToMove, CardThatFitsNowhereStays) {
    // No black 6 is open, no column is empty, the four cells are taken and the foundations have no
    // diamonds, so 5D has no target at all.
    SetPosition({"KH 5D", "KS", "KC", "KD", "QC", "QD", "QS", "QH"}, {"2C", "2D", "2S", "2H"});
    const int moves = Game().Moves();
    TapCard("5D");
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("KH 5D"));
    EXPECT_EQ(Game().Moves(), moves);
    // A tap without a move must not leave the touches locked.
    EXPECT_FALSE(Game().touchStealer->raycastTarget);
}

TEST_F(TapToMove, HintCardGoesToTheHintsTargetFirst) {
    // 9S would fit on 10D, but that move splits a longer ordered run to join a shorter one,
    // so the hint sends it to the empty column instead; the tap follows the hint.
    SetPosition({"5D JS 10H 9S", "10D", "", "2C", "2D", "2S", "2H", "4C"}, {"KC", "KD", "KH", "KS"});
    // Without this hint the tap would follow the fixed order and go to 10D in column 2, ahead of
    // the empty column 3, and the test would not tell the two rules apart.
    ASSERT_EQ(Game().HintCard(), FindCard("9S"));
    TapCard("9S");
    Advance(0.3f);
    EXPECT_EQ(PlaceOf("9S"), "col3");
}

TEST_F(TapToMove, SettingOffLeavesTapsAloneButNotDrags) {
    // Switched off with the screen already running, so the setting has to be looked up when the
    // tap comes.
    GDManager::Instance()->tapToMoveEnabled = false;
    SetPosition({"KC 9S", "10H", "KS", "KH", "QC", "QD", "QS", "QH"});
    // 9S fits on 10H, so it is the setting that holds it back; the drag below makes the same move.
    TapCard("9S");
    Advance(0.3f);
    EXPECT_EQ(Column(0), Names("KC 9S"));
    DragCard("9S", ColumnPoint(1));
    EXPECT_EQ(Column(1), Names("10H 9S"));
}

}  // namespace

namespace {

TEST_F(TapToMove, ATapNeverMakesAMoveThatGainsNothing) {
    // Moving a whole column into an empty one only swaps the two. So a lone 5D goes to a cell
    // instead, and 6C 5D, with the cells full, stays in column 7. With 9S beneath it the same run
    // uncovers a card, and the empty column is taken.
    struct Case {
        const char* what;
        std::vector<std::string> columns, freecells;
        const char* tapped;
        const char* lands;  // where it lies after the tap
    } cases[] = {
        {"a free-cell card fits nowhere else: it stays", {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"}, {"5D"}, "5D", "cell1"},
        {"a free-cell card still goes to an empty column", {"KC", "KD", "KS", "KH", "QC", "QD", "QS", ""}, {"5D"}, "5D", "col8"},
        {"a lone card skips the empty column for a free cell", {"KC", "KD", "KS", "KH", "QC", "QD", "5D", ""}, {}, "5D", "cell1"},
        {"a whole-column run skips the empty column", {"KC", "KD", "KS", "KH", "QC", "QD", "6C 5D", ""}, {"2C", "2D", "2S", "2H"}, "6C", "col7"},
        {"a run with a card beneath it takes the empty column", {"KC", "KD", "KS", "KH", "QC", "QD", "9S 6C 5D", ""}, {}, "6C", "col8"},
    };
    for (const Case& c : cases) {
        SetPosition(c.columns, c.freecells);
        TapCard(c.tapped);
        Advance(0.3f);
        // For the cards that must stay, the expected name is the place they started from: "cell1"
        // and "col7".
        EXPECT_EQ(PlaceOf(c.tapped), c.lands) << c.what;
    }
}

}  // namespace
