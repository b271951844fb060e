// The stacking rules and the movable-cards limit, on small positions put on a real table.
#include <algorithm>

#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Lays out small positions and asks the cards and slots what may be moved and where. SetPosition
// takes the columns, then the free cells, then the foundations; in a column's string the last card
// is the uncovered one. SetUp loads the game screen first, because the rules are asked through its
// real cards and slots. Whether a card is enabled and whether a target accepts it both depend on
// the run it carries and on the movable-cards limit.
class TableRules : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    // Walks the columns of the rules table and looks up the card object at each place. The names
    // are in ToString's form, such as "8 ♥", not the "8H" used to set a position.
    std::vector<std::string> EnabledColumnCards() {
        std::vector<std::string> names;
        const rules::Table& table = Game().GetTable();
        for (int c = 0; c < rules::COLUMNS; ++c)
            for (int i = 0; i < static_cast<int>(table.columns[c].size()); ++i)
                if (GameCard* card = Game().CardAt(rules::Place::Column(c), i); card->CardEnabled())
                    names.push_back(card->ToString());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Sorts its own copy, so expected names can be listed freely and still compare equal to the
    // sorted list above.
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // The result of FindCard is dereferenced unchecked, so the name must be one it can find.
    GameCard& C(const std::string& name) { return *FindCard(name); }
};

// Seven one-card columns as filler: with them no column is empty, so the limit depends on the free
// cells alone. A test using them must not place these cards elsewhere.
const std::vector<std::string> kSevenKings = {"KC", "KD", "KS", "KH", "QC", "QD", "QS"};

// Puts the column under test at index 0. A list shorter than `total` would be padded with empty
// strings, which are empty columns, and a longer one cut.
std::vector<std::string> WithFirst(const std::string& first, std::vector<std::string> rest, std::size_t total = 8) {
    rest.insert(rest.begin(), first);
    rest.resize(total);
    return rest;
}

TEST_F(TableRules, MovableCardsLimitFollowsFreeCellsAndEmptyColumns) {
    // Onto a card the limit is (empty cells + 1) doubled for each empty column: two cells filled
    // and one column empty give 3 * 2 = 6. Into an empty column the target itself does not count,
    // giving 3, and with no empty column the answer is 0.
    struct Case {
        int filledFreecells, emptyColumns, ontoCard, intoEmptyColumn;
    } cases[] = {{0, 0, 5, 0}, {0, 1, 10, 5}, {0, 2, 20, 10}, {2, 1, 6, 3}, {4, 0, 1, 0}, {4, 3, 8, 4}};
    const std::vector<std::string> cells = {"2C", "2D", "2S", "2H"};
    for (const Case& c : cases) {
        std::vector<std::string> columns = {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"};
        // Columns are emptied from the right: two empty columns clear indexes 7 and 6.
        for (int i = 0; i < c.emptyColumns; ++i) columns[7 - i] = "";
        SetPosition(columns, std::vector<std::string>(cells.begin(), cells.begin() + c.filledFreecells));
        EXPECT_EQ(rules::MovableCards(Game().GetTable(), false), c.ontoCard) << c.filledFreecells << " " << c.emptyColumns;
        EXPECT_EQ(rules::MovableCards(Game().GetTable(), true), c.intoEmptyColumn) << c.filledFreecells << " " << c.emptyColumns;
    }
}

TEST_F(TableRules, FullTableEnablesOnlyLastCards) {
    SetPosition(WithFirst("9S 8H", kSevenKings), {"2C", "2D", "2S", "2H"});
    EXPECT_EQ(EnabledColumnCards(), Sorted({"8 ♥", "K ♣", "K ♦", "K ♠", "K ♥", "Q ♣", "Q ♦", "Q ♠"}));
    // 9S and 8H form a proper run, but with every cell full and no empty column the limit is 1.
    EXPECT_FALSE(C("9S").CardEnabled());
}

TEST_F(TableRules, RunLongerThanTheLimitIsEnabledOnlyFromWhereItFits) {
    SetPosition(WithFirst("10S 9H 8S 7H 6S 5H", kSevenKings));  // four empty cells: limit 5
    EXPECT_TRUE(C("9H").CardEnabled());
    EXPECT_FALSE(C("10S").CardEnabled());
}

TEST_F(TableRules, EmptyColumnHalvesTheLimitForARunMovedIntoIt) {
    // Two free cells taken and one empty column: 6 onto a card, 3 into the empty column.
    SetPosition({"KH QS JH 10S 9H 8S 7H", "KD", "KS", "KC", "QC", "QD", "2S", ""}, {"2C", "2D"});
    // KH would carry seven cards, one over the limit of 6; QS carries exactly six.
    EXPECT_FALSE(C("KH").CardEnabled());
    ASSERT_TRUE(C("QS").CardEnabled());
    EXPECT_FALSE(Game().cardSlots[7]->CanCardBeDroppedHere(&C("QS")));
    EXPECT_TRUE(C("KD").CanCardBeDroppedHere(&C("QS")));
    // 9H 8S 7H are three cards, just what the empty column allows.
    EXPECT_TRUE(Game().cardSlots[7]->CanCardBeDroppedHere(&C("9H")));
}

TEST_F(TableRules, WrongLinkDisablesEverythingBelowIt) {
    SetPosition(WithFirst("8S 7H 6C 5D 9C 8H 7C", kSevenKings));
    EXPECT_TRUE(C("7C").CardEnabled());
    EXPECT_TRUE(C("8H").CardEnabled());
    EXPECT_TRUE(C("9C").CardEnabled());
    // These four are in order among themselves, but moving any of them would also take 9C, which
    // does not follow 5D.
    for (const char* below : {"5D", "6C", "7H", "8S"}) EXPECT_FALSE(C(below).CardEnabled()) << below;
}

TEST_F(TableRules, FoundationsTakeAnAceThenTheSameSuitRising) {
    // The third argument builds foundation 0 up to 5D and leaves foundation 1 empty.
    SetPosition(WithFirst("AH 2C", {"AS", "6D", "6H", "6C", "KS", "QD", "QS"}), {}, {"AD 2D 3D 4D 5D"});
    SlotFoundation& empty = *Game().foundationSlots[1];
    SlotFoundation& diamonds = *Game().foundationSlots[0];
    EXPECT_TRUE(empty.CanCardBeDroppedHere(&C("AS")));
    EXPECT_EQ(empty.DropToParent(), empty.GetNode());
    EXPECT_FALSE(empty.CanCardBeDroppedHere(&C("2C")));
    EXPECT_FALSE(empty.CanCardBeDroppedHere(&C("AH"))) << "only a single card goes home";
    EXPECT_TRUE(diamonds.CanCardBeDroppedHere(&C("6D")));
    EXPECT_EQ(diamonds.DropToParent(), C("5D").GetNode());
    // 6H has the right rank and colour, so only its suit can rule it out.
    EXPECT_FALSE(diamonds.CanCardBeDroppedHere(&C("6H")));
    EXPECT_FALSE(diamonds.CanCardBeDroppedHere(&C("6C")));
}

TEST_F(TableRules, CardDroppedBackOnItsOwnParentIsRefused) {
    SetPosition(WithFirst("9S 8H", {"9C", "KD", "KS", "KH", "QC", "QD", "QS"}));
    GameCard& eight = C("8H");
    // The node no longer hangs under 9S, so the refusal cannot rest on its present parent. 9C,
    // also a black nine, is accepted, which shows that the origin matters and not the rank or
    // colour.
    eight.GetNode()->SetParent(Game().movingCardsParent, true);  // as while it is dragged
    EXPECT_FALSE(C("9S").CanCardBeDroppedHere(&eight));
    EXPECT_TRUE(C("9C").CanCardBeDroppedHere(&eight));
}

TEST_F(TableRules, PileTargetIsItsLastCardAndNeverAFreeCell) {
    SetPosition(WithFirst("10D 9S", {"8H", "KD", "KS", "KH", "QC", "QD", "QS"}), {"9C"});
    EXPECT_TRUE(C("10D").CanCardBeDroppedHere(&C("8H"))) << "pointing at any card of a pile targets its last card";
    // In a column 9C could take the red eight; its place in a free cell is what rules it out.
    EXPECT_FALSE(C("9C").CanCardBeDroppedHere(&C("8H"))) << "a free-cell card takes nothing";
}

TEST_F(TableRules, OrderedLinksCountDownwardFromTheCard) {
    SetPosition(WithFirst("9S 8H 7C", {"KC 5H 4S", "KD", "KS", "KH", "QC", "QD", "QS"}));
    EXPECT_EQ(C("7C").GetNumberOfOrderedParents(), 2);
    EXPECT_EQ(C("9S").GetNumberOfOrderedParents(), 0);
    // 4S follows 5H, but 5H does not follow KC, so counting stops after one link.
    EXPECT_EQ(C("4S").GetNumberOfOrderedParents(), 1);
}

TEST_F(TableRules, FreeCellTakesOnlyASingleCard) {
    SetPosition(WithFirst("9S 8H", kSevenKings));
    SlotFreecell& cell = *Game().freecellSlots[0];
    // 9S brings 8H along, and two cards are too many for a cell even though the limit here is 5.
    EXPECT_FALSE(cell.CanCardBeDroppedHere(&C("9S")));
    EXPECT_TRUE(cell.CanCardBeDroppedHere(&C("8H")));
}

TEST_F(TableRules, OtherChildrenOfASlotAreNotPartOfItsPile) {
    // A hint flashes a highlight border on an empty free cell while a card may land there.
    SlotFreecell& cell = *Game().freecellSlots[0];
    // The extra child exists before the card is placed, so neither the cell's own queries nor the
    // count of empty cells may take it for a card.
    cell.GetNode()->CreateChild("Border");
    SetPosition(WithFirst("9S", kSevenKings), {"8H"});
    EXPECT_FALSE(cell.IsEmpty());
    EXPECT_EQ(cell.GetCard(), &C("8H"));
    EXPECT_EQ(Game().GetTable().EmptyFreecells(), 3);
}

}  // namespace
