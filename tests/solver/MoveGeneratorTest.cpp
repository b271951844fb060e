// The moves the search may make: runs up to the movable limit, and no moves that only reorder
// columns or free cells.

#include <gtest/gtest.h>

#include <algorithm>

#include "Boards.h"
#include "solver/MoveGenerator.h"

namespace {

using solver::Move;

// Column 1 holds the run 9H 8S 7H 6S 5H 4S; the black 10 of column 2 takes all six, the red 5
// of column 3 takes the 4S alone; column 4 is the only empty column; two free cells are free.
const char* RUN_BOARD =
    "Foundations: C-9 D-4 S-3 H-4\n"
    "Freecells: KC KD\n"
    "9H 8S 7H 6S 5H 4S\n"
    "TC\n"
    "5D\n"
    ":\n"
    "JC QC 6D 7D 8D\n"
    "9D TD JD QD 5S\n"
    "7S 9S TS JS QS KS\n"
    "6H 8H TH JH QH KH\n";

std::vector<Move> MovesFrom(const solver::Position& position, int column,
                            solver::MoveGenerator::Scope scope = solver::MoveGenerator::Scope::Complete) {
    std::vector<Move> moves;
    solver::MoveGenerator::Generate(position, moves, scope);
    std::erase_if(moves, [&](const Move& move) { return move.from != Move::Column(column); });
    std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
        return std::tie(a.to, a.count) < std::tie(b.to, b.count);
    });
    return moves;
}

TEST(MoveGenerator, OffersRunsUpToTheMovableLimit) {
    const struct {
        const char* what;
        const char* setup;  // moves played on RUN_BOARD first
        std::vector<Move> expected;
    } cases[] = {
        {"two free cells and one empty column carry six cards onto a card, three into it", "",
         {{0, 1, 6}, {0, 2, 1}, {0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {0, Move::FreeCell(2), 1}, {0, Move::FOUNDATION, 1}}},
        {"one free cell: four onto a card, two into the empty column", "6c",
         {{0, 2, 1}, {0, 3, 1}, {0, 3, 2}, {0, Move::FreeCell(3), 1}, {0, Move::FOUNDATION, 1}}},
        {"no free cell and no empty column: single cards only", "6c 6d 54",
         {{0, 2, 1}, {0, Move::FOUNDATION, 1}}},
    };
    for (const auto& c : cases) {
        auto position = Board(RUN_BOARD);
        for (const Move& move : Moves(c.setup)) position.Apply(move);
        auto expected = c.expected;
        std::sort(expected.begin(), expected.end(), [](const Move& a, const Move& b) {
            return std::tie(a.to, a.count) < std::tie(b.to, b.count);
        });
        EXPECT_EQ(MovesFrom(position, 0), expected) << c.what;
    }
}

TEST(MoveGenerator, FocusedScopeKeepsRunsOutOfTheFreeCells) {
    const auto position = Board(RUN_BOARD);
    const auto complete = MovesFrom(position, 0);
    const auto focused = MovesFrom(position, 0, solver::MoveGenerator::Scope::Focused);
    EXPECT_NE(std::find(complete.begin(), complete.end(), Move{0, Move::FreeCell(2), 1}), complete.end());
    EXPECT_EQ(std::find(focused.begin(), focused.end(), Move{0, Move::FreeCell(2), 1}), focused.end());
    EXPECT_EQ(focused.size() + 1, complete.size());
    // The lone 10 of clubs lies on nothing, so it may still be parked.
    EXPECT_EQ(MovesFrom(position, 1, solver::MoveGenerator::Scope::Focused), MovesFrom(position, 1));
}

TEST(MoveGenerator, OffersOnlyTheFirstEmptyCellAndNeverAWholeColumnIntoAnEmptyOne) {
    const auto position = Board(RUN_BOARD);
    // Besides going home, the lone 10 of clubs may only go to the first free cell (the third);
    // moving it into the empty column would give the same position again.
    EXPECT_EQ(MovesFrom(position, 1), (std::vector<Move>{{1, Move::FreeCell(2), 1}, {1, Move::FOUNDATION, 1}}));
}

TEST(Position, HashIgnoresTheOrderOfColumnsAndFreeCells) {
    const auto position = Board(RUN_BOARD);
    auto reordered = Board(
        "Foundations: C-9 D-4 S-3 H-4\n"
        "Freecells: - KD - KC\n"
        "6H 8H TH JH QH KH\n"
        "TC\n"
        ":\n"
        "9H 8S 7H 6S 5H 4S\n"
        "JC QC 6D 7D 8D\n"
        "7S 9S TS JS QS KS\n"
        "5D\n"
        "9D TD JD QD 5S\n");
    EXPECT_EQ(position.CanonicalHash(), reordered.CanonicalHash());
    reordered.Apply({5, Move::FreeCell(0), 1});
    EXPECT_NE(position.CanonicalHash(), reordered.CanonicalHash());
    EXPECT_EQ(solver::Position::Unpack(reordered.Pack()), reordered);
}

TEST(Position, SendsHomeOnlyCardsNothingInPlayCouldNeed) {
    const struct {
        const char* what;
        const char* card;
        int foundations[4];  // clubs, diamonds, spades, hearts
        bool safe;
    } cases[] = {
        {"a two", "2S", {0, 0, 1, 0}, true},
        {"both black fours are home", "5H", {4, 1, 4, 4}, true},
        {"both black threes and the three of diamonds are home", "5H", {3, 2, 3, 4}, true},
        {"a black four may still be needed to take the three of diamonds", "5H", {3, 1, 3, 4}, false},
        {"the four of clubs cannot go home yet and may need the five", "5H", {2, 4, 3, 4}, false},
        {"the same rule for a black card", "6C", {5, 4, 3, 4}, true},
        {"not the next card of its suit", "5H", {4, 4, 4, 3}, false},
    };
    for (const auto& c : cases) {
        solver::Position position;
        for (int suit = 0; suit < 4; ++suit) position.SetFoundation(suit, c.foundations[suit]);
        EXPECT_EQ(position.IsSafeToFoundation(*solver::Card::Parse(c.card)), c.safe) << c.what;
    }
}

}  // namespace
