#pragma once

#include <cstdint>
#include <vector>

#include "tools/solver/Move.h"
#include "tools/solver/Position.h"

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
    // Positions allowed to each search of the first round; every round allows four times more.
    static constexpr std::uint64_t FIRST_BUDGET = 16'000;

    SolverSettings _settings;
};

}  // namespace solver
