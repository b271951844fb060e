#pragma once
// Whether the table can still be won, answered by our solver after a move on the game's one
// thread, in slices across frames: each frame's slice does a bounded amount of work, so the
// frame rate holds. Every budget is counted in the solver's units of work, never on a clock:
// a position always gets the same verdict, on a fast desktop, a slow phone, a sanitizer build
// or a loaded machine, however its work is cut into slices. A search that runs out of its
// budget answers Unknown: only a complete search proves a position lost. A position that does
// not hold the 52 cards once each is Unknown too.
#include <cstdint>
#include <optional>

#include "solver/Move.h"
#include "solver/Position.h"
#include "solver/Solver.h"

class WinnabilityCheck {
public:
    enum class Verdict { Unknown, Winnable, Lost };

    // Positions a check may keep and the work of all its slices together, whichever runs out
    // first: most checks after a move take a few hundred units of work, the longest that end
    // in a verdict about 55,000 (some 7 ms on a desktop core, spread over 15 frames).
    static constexpr std::uint64_t MAX_POSITIONS = 40'000;
    static constexpr std::uint64_t MAX_WORK = 60'000;
    // The work of one frame's slice, in the solver's units (a position expanded or a move
    // weighed, about 0.13 µs each on a desktop core): half a millisecond on the desktop, under
    // 2 ms on a phone-class core, so the frame rate holds.
    static constexpr std::uint64_t SLICE_WORK = 4'000;

    struct Answer {
        Verdict verdict = Verdict::Unknown;
        // The first move of a solution: a single card, as the solver numbers places.
        std::optional<solver::Move> nextMove;
        std::uint64_t positions = 0;
        std::uint64_t work = 0;  // the solver's units it took
    };

    // Starts judging `position`, dropping whatever check was under way.
    void Start(const solver::Position& position, std::uint64_t maxPositions = MAX_POSITIONS,
               std::uint64_t maxWork = MAX_WORK);
    // Goes on for at most `work` units; true once the answer is known.
    bool Slice(std::uint64_t work = SLICE_WORK);
    // Drops the check under way: no answer will come of it.
    void Cancel();
    bool Pending() const { return _run.has_value(); }
    // The answer of the last check that ended.
    const Answer& Result() const { return _answer; }
    // The work done so far by the check under way.
    std::uint64_t Work() const { return _run ? _run->Work() : 0; }

    // The whole check at once.
    static Answer Check(const solver::Position& position, std::uint64_t maxPositions = MAX_POSITIONS,
                        std::uint64_t maxWork = MAX_WORK);

private:
    void Conclude(const solver::Solution& solution);

    std::optional<solver::SolverRun> _run;
    Answer _answer;
    std::uint64_t _maxWork = MAX_WORK;
};
