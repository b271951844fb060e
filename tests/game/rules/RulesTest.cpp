// The stacking rules, the movable-cards limit and the legal moves, on table values alone.
#include <algorithm>

#include "game/rules/Rules.h"
#include "tests/game/rules/TablePositions.h"

using namespace rules;
using TablePositions::ColumnToColumn;
using TablePositions::Position;

namespace {

// Four Kings and four Queens, one to a column, so no column is empty until a test clears one.
const std::vector<std::string> kEightKings = {"KC", "KD", "KS", "KH", "QC", "QD", "QS", "QH"};

// Puts the pile under test in column 0. The default seven others fill the table; a shorter list is
// padded with empty columns, and a longer one loses its last entries.
std::vector<std::string> WithFirst(const std::string& first,
                                   std::vector<std::string> rest = {"KC", "KD", "KS", "KH", "QC", "QD", "QS"}) {
    rest.insert(rest.begin(), first);
    rest.resize(COLUMNS);
    return rest;
}

TEST(Rules, MovableLimitDoublesPerEmptyColumnAndHalvesIntoOne) {
    // Onto a card the limit is (empty cells + 1) doubled once per empty column; into an empty
    // column it is half of that, as the target cannot also serve as a stopover. Two cells and one
    // column give 3 * 2 = 6 and 3; four cells and eight columns give 5 * 256 = 1280 and 640.
    // Without an empty column the second figure is 0.
    struct Case {
        int emptyCells, emptyColumns, ontoCard, intoEmptyColumn;
    } cases[] = {{4, 0, 5, 0}, {4, 1, 10, 5}, {4, 2, 20, 10}, {2, 1, 6, 3}, {0, 0, 1, 0}, {0, 3, 8, 4}, {4, 8, 1280, 640}};
    for (const Case& c : cases) {
        EXPECT_EQ(MovableCards(c.emptyCells, c.emptyColumns, false), c.ontoCard) << c.emptyCells << " " << c.emptyColumns;
        EXPECT_EQ(MovableCards(c.emptyCells, c.emptyColumns, true), c.intoEmptyColumn) << c.emptyCells << " " << c.emptyColumns;
    }
    // The overload taking a table counts the space itself. Two cells are taken and one column is
    // cleared, so it must agree with the {2, 1, 6, 3} case above.
    Table table = Position(kEightKings, {"2C", "2D"});
    table.columns[7].clear();
    EXPECT_EQ(MovableCards(table, false), 6);
    EXPECT_EQ(MovableCards(table, true), 3);
}

TEST(Rules, BuildingAndFoundationChecks) {
    // Foundation 0 is built up to the 5D and the others are empty; cell 0 holds the 7C. Three
    // empty cells allow 4 cards at a time, so no refusal below comes from the movable limit.
    const Table t = Position({"9S 8H", "9C", "10D", "KD", "AS", "2C", "6D", "6H"}, {"7C"}, {"AD 2D 3D 4D 5D", ""});
    struct Case {
        Move move;
        bool accepted;
        const char* why;
    } cases[] = {
        {ColumnToColumn(0, 1), true, "red 8 on black 9"},
        {ColumnToColumn(0, 2), false, "8H on 10D"},
        {ColumnToColumn(1, 2), true, "black 9 on red 10"},
        {ColumnToColumn(0, 0), false, "back onto its own pile"},
        {ColumnToColumn(0, 2, 2), true, "a run goes by its lowest card"},
        {ColumnToColumn(0, 3, 3), false, "more cards than the pile holds"},
        {{Place::Column(6), Place::Foundation(0), 1}, true, "6D on 5D"},
        {{Place::Column(7), Place::Foundation(0), 1}, false, "6H on 5D"},
        {{Place::Column(4), Place::Foundation(1), 1}, true, "any Ace on an empty foundation"},
        {{Place::Column(5), Place::Foundation(1), 1}, false, "a 2 on an empty foundation"},
        {{Place::Column(0), Place::Foundation(1), 2}, false, "only single cards go home"},
        {{Place::Column(0), Place::Freecell(1), 1}, true, "a single card into an empty cell"},
        {{Place::Column(0), Place::Freecell(1), 2}, false, "a free cell takes one card"},
        {{Place::Column(0), Place::Freecell(0), 1}, false, "the cell is taken"},
        {{Place::Freecell(0), Place::Column(0), 1}, true, "black 7 from a cell onto red 8"},
    };
    for (const Case& c : cases) EXPECT_EQ(Accepts(t, c.move), c.accepted) << c.why;
}

TEST(Rules, EmptyColumnTakesRunsUpToItsLimit) {
    // Two cells taken, one empty column: 3 cards into it.
    const Table t = Position({"KH QS JH 10S 9H 8S 7H", "KD", "KS", "KC", "QC", "QD", "2S", ""}, {"2C", "2D"});
    // (2 + 1) * 2 / 2 = 3, so 9H 8S 7H fits, while the four cards from the 10S do not, although
    // they are in order too.
    EXPECT_TRUE(Accepts(t, ColumnToColumn(0, 7, 3)));
    EXPECT_FALSE(Accepts(t, ColumnToColumn(0, 7, 4)));
}

TEST(Rules, LiftedRunCountsTheColumnItLeftAsEmpty) {
    // Every cell taken and one empty column: 1 card into it, unless the run being carried has
    // emptied its own column, as a drag holds it above the table.
    const Table t = Position({"KH QS", "KD", "KS", "KC", "QC", "QD", "2S", ""}, {"2C", "2D", "2H", "3C"});
    // At rest the limit is (0 + 1) * 2 / 2 = 1, so the two cards are refused.
    EXPECT_FALSE(Accepts(t, ColumnToColumn(0, 7, 2)));
    // The last argument says the run is already lifted. KH QS is the whole of column 0, so that
    // column counts as empty as well, and the limit becomes 1 * 4 / 2 = 2.
    EXPECT_TRUE(Accepts(t, ColumnToColumn(0, 7, 2), true));
    const Table three = Position({"KH QS JH", "KD", "KS", "KC", "QC", "QD", "2S", ""}, {"2C", "2D", "2H", "3C"});
    EXPECT_FALSE(Accepts(three, ColumnToColumn(0, 7, 2), true)) << "the KH stays: its column is not emptied";
    // A lifted card leaves its cell empty, yet the cell it came from is still no target for it.
    EXPECT_FALSE(Accepts(Position(WithFirst("9S"), {"8H"}), {Place::Freecell(0), Place::Freecell(0), 1}, true))
        << "back where it came from";
}

TEST(Rules, OrderedLinksCountDownFromTheCard) {
    const PileCards column = TablePositions::PileOf("KC 5H 9S 8H 7C");
    // The index counts from the bottom card. From the 7C there are two good links, to the 8H and
    // the 9S, and the count stops at the 5H. The 9S does not fit on the 5H, and the bottom card
    // has nothing beneath it.
    EXPECT_EQ(OrderedLinks(column, 4), 2);
    EXPECT_EQ(OrderedLinks(column, 2), 0);
    EXPECT_EQ(OrderedLinks(column, 0), 0);
}

TEST(Rules, CardsArePickedUpFromWhereTheirRunIsOrderedAndFits) {
    struct Case {
        std::vector<std::string> columns;
        std::vector<std::string> cells;
        // The index, from the bottom, of the lowest card that can be picked up along with
        // everything on it. Six ordered cards under a limit of 5 give 6 - 5 = 1. In the third case
        // the limit would reach down to index 2, but the 9C on the 5D breaks the run, so it is 4.
        int firstMovable;
        const char* why;
    } cases[] = {
        {WithFirst("9S 8H"), {"2C", "2D", "2S", "2H"}, 1, "no space: only the last card"},
        {WithFirst("10S 9H 8S 7H 6S 5H"), {}, 1, "limit 5: the fifth from the end, not the sixth"},
        {WithFirst("8S 7H 6C 5D 9C 8H 7C"), {}, 4, "a wrong link stops the run"},
        {WithFirst("9S 8H 7C"), {}, 0, "the whole column"},
    };
    for (const Case& c : cases) {
        const Table t = Position(c.columns, c.cells);
        EXPECT_EQ(FirstMovable(t, 0), c.firstMovable) << c.why;
        const int size = static_cast<int>(t.columns[0].size());
        EXPECT_TRUE(IsMovable(t, Place::Column(0), size - c.firstMovable)) << c.why;
        // One card more than the longest run must be refused. When the whole column is movable,
        // this asks for more cards than the pile holds.
        EXPECT_FALSE(IsMovable(t, Place::Column(0), size - c.firstMovable + 1)) << c.why;
    }
    const Table home = Position(WithFirst("9S"), {"2C"}, {"AH"});
    EXPECT_TRUE(IsMovable(home, Place::Freecell(0), 1));
    EXPECT_FALSE(IsMovable(home, Place::Foundation(0), 1)) << "foundation cards stay home";
    EXPECT_FALSE(IsMovable(home, Place::Freecell(1), 1)) << "an empty cell gives nothing";
}

TEST(Rules, LegalMovesOfAPosition) {
    // Every cell taken, no column empty: one card at a time; the Ace may go to any foundation.
    const Table t = Position({"9S 8H", "9C", "AH", "KD", "KS", "KH", "KC", "JC"}, {"2C", "2D", "2S", "3C"});
    // Vectors compare element by element, so the order of the moves is checked too: by source
    // column, then by target from the first foundation on.
    const std::vector<Move> expected = {
        ColumnToColumn(0, 1),
        {Place::Column(2), Place::Foundation(0), 1},
        {Place::Column(2), Place::Foundation(1), 1},
        {Place::Column(2), Place::Foundation(2), 1},
        {Place::Column(2), Place::Foundation(3), 1},
    };
    EXPECT_EQ(LegalMoves(t), expected);
}

TEST(Rules, ApplyAndItsInverseForEveryKindOfMove) {
    const Table start = Position({"KC 6D", "KD QS JH", "", "KH", "QC", "QD", "10S", "AS"}, {"5C"}, {"AD 2D 3D 4D 5D"});
    const Move moves[] = {
        {Place::Column(0), Place::Foundation(0), 1},  // to a foundation
        {Place::Column(1), Place::Column(2), 2},      // a run into an empty column
        {Place::Column(6), Place::Freecell(1), 1},    // to a free cell
        {Place::Freecell(0), Place::Column(0), 1},    // from a free cell onto a card
        {Place::Column(7), Place::Foundation(1), 1},  // an Ace home
    };
    for (const Move& move : moves) {
        // Each move is played on a fresh copy of the start. The moves do not work in sequence: the
        // fourth puts the 5C on the 6D, which the first one takes home.
        Table t = start;
        ASSERT_TRUE(Accepts(t, move));
        const int fromSize = static_cast<int>(t.Pile(move.from).size());
        ASSERT_TRUE(Apply(t, move));
        EXPECT_EQ(static_cast<int>(t.Pile(move.from).size()), fromSize - move.count);
        EXPECT_EQ(t.Pile(move.to).back(), start.Pile(move.from).back()) << "the run keeps its order";
        // The way back is applied without asking Accepts, since it may break the stacking rules:
        // the 6D returns from its foundation onto the KC.
        ASSERT_TRUE(Apply(t, Inverse(move)));
        EXPECT_EQ(t, start);
    }
    Table t = start;
    EXPECT_FALSE(Apply(t, {Place::Column(2), Place::Column(3), 1})) << "nothing to take";
    EXPECT_FALSE(Apply(t, ColumnToColumn(0, 0)));
    // A refused move must leave the table exactly as it was.
    EXPECT_EQ(t, start);
}

TEST(Rules, AutoCompleteNeedsNoCardOnALowerOne) {
    // Only a higher card lying on a lower one stands in the way. Equal ranks, such as the QD on
    // the QC, are fine whatever their colours, whereas the 3H on the 2S blocks.
    EXPECT_TRUE(IsAutoCompletePossible(Position({"KC QC QD 2S", "5H 5D"}, {"9S"})));
    EXPECT_FALSE(IsAutoCompletePossible(Position({"KC QC 2S 3H"})));
}

}  // namespace
