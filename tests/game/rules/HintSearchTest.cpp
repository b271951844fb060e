// The hint on table values: the four passes, their order and their tie-breaks.
#include "game/rules/HintSearch.h"
#include "tests/game/rules/TablePositions.h"

using namespace rules;

namespace {

// Kings in the last four columns: only a queen could go on them, and no case has one.
Table Position(std::vector<std::string> columns, const std::vector<std::string>& freecells) {
    // A list shorter than four is padded with empty names, which become empty columns. The Kings
    // then bring the total to eight.
    columns.resize(4);
    columns.insert(columns.end(), {"KC", "KD", "KS", "KH"});
    return TablePositions::Position(columns, freecells);
}

// With all cells taken, the last resort of moving a card to a cell is ruled out and only one card
// moves at a time. With three taken, cell index 3 is free, which is the target the fallback case
// expects, and two cards can move together.
const std::vector<std::string> kCellsFull = {"2C", "2D", "2S", "3C"};
const std::vector<std::string> kOneCellFree = {"2C", "2D", "2S"};

TEST(HintOnTable, PassesInOrderOfWorthFirstCandidateFirstSlot) {
    // Places count from 0 and the last number in a move is its card count. In the last case one
    // free cell allows 1 + 1 = 2 cards, so 10D 9S can go onto the JC as a run, although the 9S
    // alone would fit the 10H.
    struct Case {
        Table table;
        std::optional<Move> hint;
        const char* why;
    } cases[] = {
        {Position({"2H 9S 8H", "3D 9C", "4D AH", "5H"}, kCellsFull), Move{Place::Column(2), Place::Foundation(0), 1},
         "home first, though the 8H fits the 9C"},
        {Position({"2H 5S 8H", "3D 9C", "4D 7D", "5H"}, kCellsFull), Move{Place::Column(0), Place::Column(1), 1},
         "an 8H on an unrelated card joins the 9C"},
        {Position({"2H 9S 8H", "3D 9C", "4D 7D", "5H"}, kCellsFull), std::nullopt,
         "splitting 9S 8H to join a lone 9C undoes work; the cells are full"},
        {Position({"10D 9S 8H", "3D 9C", "4D 7D", ""}, kOneCellFree), Move{Place::Column(1), Place::Column(3), 1},
         "an ordered column never goes to the empty one; the 9C does"},
        {Position({"2H 5S", "3D 9C", "4D 7D", ""}, kCellsFull), Move{Place::Column(0), Place::Column(3), 1},
         "a card with an unrelated one beneath it is worth an empty column"},
        {Position({"2H 5S", "3D 9C", "4D 7D", "5H"}, kOneCellFree), Move{Place::Column(0), Place::Freecell(3), 1},
         "nothing better: the first column's top card to the free cell"},
        {Position({"2H 10D 9S", "3D JC", "JS 10H", "5H"}, kOneCellFree), Move{Place::Column(0), Place::Column(1), 2},
         "the 10D with its run comes before the 9S on it"},
    };
    // Both sides are optionals, so a case expecting no hint fails if some move is returned.
    for (const Case& c : cases) EXPECT_EQ(FindHint(c.table), c.hint) << c.why;
}

}  // namespace
