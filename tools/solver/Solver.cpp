#include "tools/solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "tools/solver/BucketQueue.h"
#include "tools/solver/MoveGenerator.h"
#include "tools/solver/RunMoveExpander.h"
#include "tools/solver/SeenPositions.h"
#include "tools/solver/WorkEstimate.h"

namespace solver {

namespace {

// A position the search has met. Its cards are not kept: they are those of the position it
// came from with `move` played. Only expanded positions keep their cards (packed), so the many
// that wait and are never expanded cost a few bytes each.
struct Node {
    // The expanded position this one came from: an index into `Space::expanded`.
    std::uint32_t parent;
    std::uint16_t depth;
    Move move;
};

struct Expanded {
    Position::Packed packed;
    std::uint32_t node;
};

// An expanded position kept whole with its estimate. The search mostly goes on from a child
// of one of the last few positions it expanded, which then needs no unpacking and no estimate
// from scratch.
struct Recent {
    std::uint32_t slot = UINT32_MAX;
    Position position;
    WorkEstimate estimate{Position()};
};

// What one search fills; kept from one search of a deal to the next.
struct Space {
    static constexpr std::size_t RECENT = 16;

    std::vector<Node> nodes;
    std::vector<Expanded> expanded;
    std::array<Recent, RECENT> recent;
    SeenPositions seen;
    BucketQueue open;
    std::vector<Move> moves;

    void Clear() {
        nodes.clear();
        expanded.clear();
        for (Recent& entry : recent) entry.slot = UINT32_MAX;
        seen.Clear();
        open.Clear();
    }
};

Solution Reconstruct(const Position& start, const Space& space, std::uint32_t goal) {
    std::vector<Move> path;
    for (std::uint32_t at = goal; at != 0; at = space.expanded[space.nodes[at].parent].node) {
        path.push_back(space.nodes[at].move);
    }
    std::reverse(path.begin(), path.end());

    Solution solution;
    solution.status = SolveStatus::Solved;
    Position position = start;
    position.AutoPlay(&solution.moves);
    solution.runMoves = static_cast<int>(solution.moves.size());
    for (const Move& move : path) {
        RunMoveExpander::Expand(position, move, solution.moves);
        const std::size_t before = solution.moves.size();
        position.AutoPlay(&solution.moves);
        solution.runMoves += 1 + static_cast<int>(solution.moves.size() - before);
    }
    return solution;
}

Solution Search(const Position& start, int pathWeight, MoveGenerator::Scope scope, std::uint64_t maxPositions,
                std::chrono::steady_clock::time_point deadline, Space& space) {
    space.Clear();
    Position root = start;
    root.AutoPlay(nullptr);
    space.nodes.push_back({0, 0, {}});
    space.seen.Insert(root.CanonicalHash());
    space.open.Push(0, 0);

    auto finish = [&](Solution solution) {
        solution.positions = space.nodes.size();
        return solution;
    };
    if (root.IsWon()) return finish(Reconstruct(start, space, 0));

    std::uint64_t expansions = 0;
    Position child;
    while (!space.open.Empty()) {
        const std::uint32_t current = space.open.Pop();
        if (expansions++ % 256 == 0 && std::chrono::steady_clock::now() >= deadline) return finish({});
        const Node node = space.nodes[current];
        const auto slot = static_cast<std::uint32_t>(space.expanded.size());
        Recent& kept = space.recent[slot % Space::RECENT];
        Position& position = kept.position;
        WorkEstimate& estimate = kept.estimate;
        if (current == 0) {
            position = root;
            estimate = WorkEstimate(root);
        } else if (const Recent& parent = space.recent[node.parent % Space::RECENT]; parent.slot == node.parent) {
            // The parent may be the very entry this position takes over.
            if (&parent != &kept) {
                position = parent.position;
                estimate = parent.estimate;
            }
            position.Play(node.move);
            estimate.MoveOn(position);
        } else {
            position = Position::Unpack(space.expanded[node.parent].packed);
            position.Play(node.move);
            estimate = WorkEstimate(position);
        }
        kept.slot = slot;
        space.expanded.push_back({position.Pack(), current});
        const int depth = node.depth + 1;
        MoveGenerator::Generate(position, space.moves, scope);
        // Most moves send no card home: their children are hashed and weighed without being made.
        const Position::MixedKeys mixed = position.Mixed();
        for (const Move& move : space.moves) {
            const bool madeChild = position.MayStartAutoPlay(move);
            if (madeChild) {
                child = position;
                child.Play(move);
            }
            if (!space.seen.Insert(madeChild ? child.CanonicalHash() : position.CanonicalHashAfter(move, mixed))) continue;
            if (space.nodes.size() >= maxPositions) return finish({});
            space.nodes.push_back({slot, static_cast<std::uint16_t>(depth), move});
            const auto index = static_cast<std::uint32_t>(space.nodes.size() - 1);
            if (madeChild && child.IsWon()) return finish(Reconstruct(start, space, index));
            const int value = madeChild ? estimate.ValueAfter(child) : estimate.ValueAfter(position, move);
            space.open.Push(index, value + WorkEstimate::MOVE_WEIGHT * pathWeight * depth);
        }
    }
    Solution unsolvable;
    unsolvable.status = SolveStatus::Unsolvable;
    return finish(unsolvable);
}

}  // namespace

Solution Solver::Solve(const Position& start) const {
    const auto began = std::chrono::steady_clock::now();
    const auto deadline = began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(_settings.maxSeconds));
    // A best-first search that goes astray can wander through millions of positions that
    // another weighting avoids altogether, so small searches of several kinds are tried first
    // and the budget grows each round. A complete search that runs out of positions proves the
    // deal unsolvable, whatever its weighting; a focused one proves nothing. The kinds and
    // their order are those that solved the hard classic deals in the fewest positions.
    const struct {
        int pathWeight;
        MoveGenerator::Scope scope;
    } attempts[] = {{_settings.pathWeight, MoveGenerator::Scope::Focused},
                    {_settings.pathWeight + 2, MoveGenerator::Scope::Focused},
                    {0, MoveGenerator::Scope::Complete},
                    {2 * _settings.pathWeight + 1, MoveGenerator::Scope::Complete}};
    std::uint64_t used = 0;
    Solution solution;
    Space space;
    for (std::uint64_t budget = FIRST_BUDGET; used < _settings.maxPositions; budget *= 4) {
        for (const auto& attempt : attempts) {
            const std::uint64_t allowed = std::min(budget, _settings.maxPositions - used);
            solution = Search(start, attempt.pathWeight, attempt.scope, allowed, deadline, space);
            used += solution.positions;
            if (solution.status == SolveStatus::Unsolvable && attempt.scope != MoveGenerator::Scope::Complete) {
                solution.status = SolveStatus::Unknown;
            }
            if (solution.status != SolveStatus::Unknown || used >= _settings.maxPositions ||
                std::chrono::steady_clock::now() >= deadline) {
                break;
            }
        }
        if (solution.status != SolveStatus::Unknown || std::chrono::steady_clock::now() >= deadline) break;
    }
    solution.positions = used;
    solution.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return solution;
}

}  // namespace solver
