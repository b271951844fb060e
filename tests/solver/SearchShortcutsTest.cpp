// The search weighs most children without making them, and updates hashes and estimates
// step by step: each shortcut must agree with working the child out in full.

#include <gtest/gtest.h>

#include "solver/DealGenerator.h"
#include "solver/MoveGenerator.h"
#include "solver/Solver.h"
#include "solver/WorkEstimate.h"

namespace {

using solver::Move;
using solver::Position;
using solver::WorkEstimate;

// Checks every move of every position met while replaying the solutions of a few classic
// deals, wherever no card is left that AutoPlay would send home.
TEST(SearchShortcuts, AgreeWithTheChildWorkedOutInFull) {
    int simpleMoves = 0;
    int autoPlayMoves = 0;
    for (std::uint32_t deal : {1u, 617u, 1941u, 31999u}) {
        const Position start = Position::FromDeal(solver::DealGenerator::Classic(deal));
        const auto solution = solver::Solver().Solve(start);
        ASSERT_EQ(solution.status, solver::SolveStatus::Solved);
        Position position = start;
        std::vector<Move> moves;
        for (const Move& next : solution.moves) {
            Position settled = position;
            settled.AutoPlay(nullptr);
            if (settled == position) {
                const WorkEstimate estimate(position);
                const Position::MixedKeys mixed = position.Mixed();
                solver::MoveGenerator::Generate(position, moves);
                for (const Move& move : moves) {
                    Position child = position;
                    child.Apply(move);
                    child.AutoPlay(nullptr);
                    Position played = position;
                    played.Play(move);
                    ASSERT_EQ(played, child) << "deal " << deal;
                    const WorkEstimate full(child);
                    EXPECT_EQ(estimate.ValueAfter(child), full.Value());
                    WorkEstimate movedOn = estimate;
                    movedOn.MoveOn(child);
                    EXPECT_EQ(movedOn.Value(), full.Value());
                    if (position.MayStartAutoPlay(move)) {
                        ++autoPlayMoves;
                        continue;
                    }
                    ++simpleMoves;
                    EXPECT_EQ(position.CanonicalHashAfter(move, mixed), child.CanonicalHash());
                    EXPECT_EQ(estimate.ValueAfter(position, move), full.Value());
                }
            }
            position.Apply(next);
        }
    }
    // The replays met both kinds of moves often.
    EXPECT_GT(simpleMoves, 1000);
    EXPECT_GT(autoPlayMoves, 50);
}

}  // namespace
