/*
 * Runs one solver search in slices and turns its outcome into a verdict. Start either settles the
 * position at once or creates `_run`; Slice steps that run until it finishes or the time is spent,
 * then Conclude fills `_answer`. A filled `_run` is what marks a check as pending.
 */
#include "game/play/WinnabilityCheck.h"

#include <chrono>

void WinnabilityCheck::Start(const solver::Position& position, std::uint64_t maxPositions, double maxSeconds) {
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
    _maxSeconds = maxSeconds;
    _spentSeconds = 0;
}

bool WinnabilityCheck::Slice(std::uint64_t work) {
    // Also the case when Start settled the position without a search, so a caller looping until
    // true ends.
    if (!_run) return true;
    using Clock = solver::SolverRun::Clock;
    const auto began = Clock::now();
    // Just the time left over from earlier slices: with 0.002 s of 0.006 s spent, this slice may
    // take 0.004 s.
    const auto deadline =
        began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_maxSeconds - _spentSeconds));
    const bool done = _run->Step(work, deadline);
    _spentSeconds += std::chrono::duration<double>(Clock::now() - began).count();
    if (!done && _spentSeconds < _maxSeconds) return false;
    if (!done) _run->Stop();
    Conclude(_run->Result());
    _answer.work = _run->Work();
    // Last, because the result and the work count are read from the run.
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
    case solver::SolveStatus::Unknown: break;
    }
}

WinnabilityCheck::Answer WinnabilityCheck::Check(const solver::Position& position, std::uint64_t maxPositions,
                                                 double maxSeconds) {
    WinnabilityCheck check;
    check.Start(position, maxPositions, maxSeconds);
    // No work limit, so the position and time limits bound this single slice.
    check.Slice(solver::SolverRun::UNLIMITED);
    return check.Result();
}
