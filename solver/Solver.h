#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/Move.h"
#include "solver/Position.h"

namespace solver {

struct SolverSettings {
    // Positions kept in memory (about 100–150 bytes each); the search answers Unknown beyond it.
    std::uint64_t maxPositions = 2'000'000;
    double maxSeconds = 60.0;
    // Weight of the moves made so far against the estimate of the moves to come: 0 is a pure
    // greedy search (fastest), larger values give shorter solutions for more positions.
    int pathWeight = 4;
};

enum class SolveStatus { Solved, Unsolvable, Unknown };

struct Solution {
    SolveStatus status = SolveStatus::Unknown;
    // Single-card moves from the given position to the won game.
    std::vector<Move> moves;
    // The same solution counted with every run moved at once as one move.
    int runMoves = 0;
    std::uint64_t positions = 0;
    double seconds = 0.0;
};

// Best-first search over positions that are equal up to the order of columns and free cells,
// with safe foundation moves played automatically, restarted with other weightings and larger
// budgets when a search gets lost.
class Solver {
public:
    explicit Solver(SolverSettings settings = {}) : _settings(settings) {}
    Solution Solve(const Position& start) const;

private:
    SolverSettings _settings;
};

// The solver's search, able to stop after any amount of work and to go on from there later:
// the game runs one in slices across frames. A run never reads the clock, so what it answers
// depends on the position and the work it is given alone. Solver::Solve runs one to its end,
// reading the clock for its time limit between steps.
class SolverRun {
public:
    // One unit of work is one position expanded or one move weighed: each costs about the same.
    static constexpr std::uint64_t UNLIMITED = UINT64_MAX;

    SolverRun(const Position& start, SolverSettings settings = {});
    ~SolverRun();
    SolverRun(SolverRun&&) noexcept;
    SolverRun& operator=(SolverRun&&) noexcept;

    // Goes on for at most `work` units; true once the answer is known.
    bool Step(std::uint64_t work);
    // Ends the run where it stands: the answer is Unknown unless it was already known.
    void Stop();
    // The answer once Step has said it is known.
    const Solution& Result() const;
    // The work done so far.
    std::uint64_t Work() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace solver
