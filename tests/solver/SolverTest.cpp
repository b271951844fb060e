#include <gtest/gtest.h>

#include "Boards.h"
#include "solver/DealGenerator.h"
#include "solver/MoveGenerator.h"
#include "solver/RunMoveExpander.h"
#include "solver/Solver.h"
#include "solver/Verifier.h"

namespace {

using solver::Move;
using solver::SolveStatus;

// The A♣ lies under the run K♥ Q♠ J♥ 10♠ 9♥, the other clubs wait for it, and the free cells
// are full: the run can only leave as one move through the six empty columns.
const std::string BURIED_ACE =
    "Foundations: C-0 D-K S-9 H-8\n"
    "Freecells: KS QH JS TH\n"
    "AC KH QS JH TS 9H\n" +
    ClubsDownToTwo() + "\n";

// All four free cells taken by Kings, no empty column, every 6 buried, and every column ends
// in a black card that no other fits on: there is no move at all.
const char* DEAD_END =
    "Foundations: C-5 D-5 S-5 H-5\n"
    "Freecells: KC KD KS KH\n"
    "6D 6H QC\n"
    "7D 7H QS\n"
    "8D 8H JC\n"
    "9D 9H JS\n"
    "TD TH TC\n"
    "JD JH TS\n"
    "QD 6C 9C\n"
    "QH 6S 7C 7S 8C 8S 9S\n";

void ExpectWins(const solver::Position& start, const solver::Solution& solution) {
    ASSERT_EQ(solution.status, SolveStatus::Solved);
    const auto verdict = solver::Verifier::Replay(start, solution.moves);
    EXPECT_TRUE(verdict.won) << verdict.error;
    EXPECT_LE(solution.runMoves, static_cast<int>(solution.moves.size()));
}

TEST(Solver, SolvesAClassicDealWithAReplayableSolution) {
    const auto start = solver::Position::FromDeal(solver::DealGenerator::Classic(1));
    ExpectWins(start, solver::Solver().Solve(start));
}

TEST(Solver, MovesARunLongerThanTheFreeCellsAllow) {
    const auto start = Board(BURIED_ACE);
    std::vector<Move> moves;
    solver::MoveGenerator::Generate(start, moves);
    EXPECT_NE(std::find(moves.begin(), moves.end(), Move{0, 2, 5}), moves.end());
    const auto solution = solver::Solver().Solve(start);
    ExpectWins(start, solution);
    EXPECT_LT(solution.runMoves, static_cast<int>(solution.moves.size()));
}

TEST(Solver, ProvesDealsUnsolvable) {
    const auto deadEnd = solver::Solver().Solve(Board(DEAD_END));
    EXPECT_EQ(deadEnd.status, SolveStatus::Unsolvable);
    // The one classic deal of 1..32000 that cannot be won.
    const auto deal = solver::Solver().Solve(solver::Position::FromDeal(solver::DealGenerator::Classic(11982)));
    EXPECT_EQ(deal.status, SolveStatus::Unsolvable);
}

TEST(Solver, AnswersUnknownWhenTheBudgetRunsOut) {
    const auto start = solver::Position::FromDeal(solver::DealGenerator::Classic(1));
    const auto solution = solver::Solver({.maxPositions = 50}).Solve(start);
    EXPECT_EQ(solution.status, SolveStatus::Unknown);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_EQ(solver::Solver({.maxSeconds = 0}).Solve(start).status, SolveStatus::Unknown);
}

TEST(Solver, FinishesAWonOrSelfPlayingPositionWithFoundationMovesOnly) {
    const auto start = Board("Foundations: C-Q D-K S-K H-K\nKC\n");
    const auto solution = solver::Solver().Solve(start);
    ExpectWins(start, solution);
    EXPECT_EQ(Move::FormatList(solution.moves), "1h");
}

TEST(RunMoveExpander, CarriesARunThroughFreeCellsAndEmptyColumns) {
    // Setup moves put free-cell cards into empty columns: each gives one more free cell and
    // one empty column less.
    for (const char* setup : {"", "a4", "a4 b5", "a4 b5 c6", "a4 b5 c6 d7"}) {
        auto start = Board(BURIED_ACE);
        for (const Move& move : Moves(setup)) start.Apply(move);
        const Move run{0, 2, 5};
        auto expanded = start;
        std::vector<Move> singles;
        solver::RunMoveExpander::Expand(expanded, run, singles);
        auto moved = start;
        moved.Apply(run);
        EXPECT_EQ(expanded, moved) << setup;
        EXPECT_TRUE(solver::Verifier::Replay(start, singles).error.empty()) << setup;
        EXPECT_GE(singles.size(), 5u);
    }
}

}  // namespace
