#include "game/play/WinnabilityCheck.h"

#include "tools/solver/Solver.h"

WinnabilityCheck::Answer WinnabilityCheck::Check(const solver::Position& position, std::uint64_t maxPositions,
                                                 double maxSeconds) {
    Answer answer;
    // A table missing cards (a test's, or a broken save) is no deal the solver can judge.
    if (!position.Problem().empty()) return answer;
    if (position.IsWon()) {
        answer.verdict = Verdict::Winnable;
        return answer;
    }
    solver::SolverSettings settings;
    settings.maxPositions = maxPositions;
    settings.maxSeconds = maxSeconds;
    const solver::Solution solution = solver::Solver(settings).Solve(position);
    answer.positions = solution.positions;
    switch (solution.status) {
    case solver::SolveStatus::Solved:
        answer.verdict = Verdict::Winnable;
        if (!solution.moves.empty()) answer.nextMove = solution.moves.front();
        break;
    case solver::SolveStatus::Unsolvable: answer.verdict = Verdict::Lost; break;
    case solver::SolveStatus::Unknown: break;
    }
    return answer;
}
