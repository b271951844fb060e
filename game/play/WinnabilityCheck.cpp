/*
 * Runs a solver search piece by piece and turns its outcome into a verdict. Start either settles
 * the answer at once or creates a run, which Slice advances until the search ends or the work
 * budget is spent. The run exists only while a check is under way, so whatever ends a check also
 * drops it.
 */
#include "game/play/WinnabilityCheck.h"

#include <algorithm>

void WinnabilityCheck::Start(const solver::Position& position, std::uint64_t maxPositions, std::uint64_t maxWork) {
    _run.reset();
    _answer = {};
    // A table missing cards (a test's, or a broken save) is no deal the solver can judge.
    if (!position.Problem().empty()) return;
    if (position.IsWon()) {
        _answer.verdict = Verdict::Winnable;
        return;
    }
    solver::SolverSettings settings;
    settings.maxPositions = maxPositions;
    _run.emplace(position, settings);
    _maxWork = maxWork;
}

// With a budget of 60,000 and 58,000 already done, a slice of 4,000 is cut to 2,000. Without a run
// the answer already stands, so it returns true at once.
bool WinnabilityCheck::Slice(std::uint64_t work) {
    if (!_run) return true;
    // The budget ends the search at the same unit of work however the slices cut it.
    const bool done = _run->Step(std::min(work, _maxWork - _run->Work()));
    if (!done && _run->Work() < _maxWork) return false;
    if (!done) _run->Stop();
    // The result and the work are read from the run, so it is dropped only after both.
    Conclude(_run->Result());
    _answer.work = _run->Work();
    _run.reset();
    return true;
}

void WinnabilityCheck::Cancel() {
    _run.reset();
    _answer = {};
}

void WinnabilityCheck::Conclude(const solver::Solution& solution) {
    _answer.positions = solution.positions;
    switch (solution.status) {
    case solver::SolveStatus::Solved:
        _answer.verdict = Verdict::Winnable;
        if (!solution.moves.empty()) _answer.nextMove = solution.moves.front();
        break;
    case solver::SolveStatus::Unsolvable: _answer.verdict = Verdict::Lost; break;
    // The verdict stays Unknown, as Start set it.
    case solver::SolveStatus::Unknown: break;
    }
}

WinnabilityCheck::Answer WinnabilityCheck::Check(const solver::Position& position, std::uint64_t maxPositions,
                                                 std::uint64_t maxWork) {
    WinnabilityCheck check;
    check.Start(position, maxPositions, maxWork);
    // One slice is enough: Slice cuts the unlimited work down to `maxWork`.
    check.Slice(solver::SolverRun::UNLIMITED);
    return check.Result();
}
