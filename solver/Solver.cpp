#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "solver/BucketQueue.h"
#include "solver/MoveGenerator.h"
#include "solver/RunMoveExpander.h"
#include "solver/SeenPositions.h"
#include "solver/WorkEstimate.h"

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

// Positions allowed to each search of the first round; every round allows four times more.
constexpr std::uint64_t FIRST_BUDGET = 16'000;

// What one search fills; kept from one search of a deal to the next.
struct Space {
    static constexpr std::size_t RECENT = 16;

    // Room for a first-round search from the start: grown by doubling, the lists would be
    // copied and fresh pages faulted in at every step, where reserved pages cost nothing until
    // they are used.
    Space() {
        nodes.reserve(FIRST_BUDGET);
        expanded.reserve(FIRST_BUDGET);
    }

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
        moves.clear();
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

// One best-first search of one kind. It stops when its work runs out, and goes on from there,
// even halfway through the moves of a position, when called again.
class Search {
public:
    Search(const Position& start, int pathWeight, MoveGenerator::Scope scope, std::uint64_t maxPositions,
           Space& space)
        : _start(start), _pathWeight(pathWeight), _scope(scope), _maxPositions(maxPositions), _space(space) {
        space.Clear();
        _root = start;
        _root.AutoPlay(nullptr);
        space.nodes.push_back({0, 0, {}});
        space.seen.Insert(_root.CanonicalHash());
        space.open.Push(0, 0);
    }

    // The search's answer once it ends; nothing while it has more to do.
    std::optional<Solution> Go(std::uint64_t& work) {
        Space& space = _space;
        if (_root.IsWon()) return Finish(Reconstruct(_start, space, 0));
        while (true) {
            if (_nextMove == space.moves.size()) {
                if (space.open.Empty()) {
                    Solution unsolvable;
                    unsolvable.status = SolveStatus::Unsolvable;
                    return Finish(unsolvable);
                }
                if (work == 0) return std::nullopt;
                --work;
                Expand(space.open.Pop());
                continue;
            }
            if (work == 0) return std::nullopt;
            --work;
            if (std::optional<Solution> solution = Weigh(space.moves[_nextMove++])) return solution;
        }
    }

    std::uint64_t Positions() const { return _space.nodes.size(); }

private:
    Solution Finish(Solution solution) const {
        solution.positions = _space.nodes.size();
        return solution;
    }

    // Makes the position waiting as `current` and lists its moves.
    void Expand(std::uint32_t current) {
        Space& space = _space;
        const Node node = space.nodes[current];
        _slot = static_cast<std::uint32_t>(space.expanded.size());
        Recent& kept = space.recent[_slot % Space::RECENT];
        Position& position = kept.position;
        WorkEstimate& estimate = kept.estimate;
        if (current == 0) {
            position = _root;
            estimate = WorkEstimate(_root);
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
        kept.slot = _slot;
        space.expanded.push_back({position.Pack(), current});
        _depth = node.depth + 1;
        MoveGenerator::Generate(position, space.moves, _scope);
        // Most moves send no card home: their children are hashed and weighed without being made.
        _mixed = position.Mixed();
        _nextMove = 0;
    }

    // The child of the position being expanded by `move`, queued unless met before; the
    // solution when the child wins, or an empty one when the positions run out.
    std::optional<Solution> Weigh(const Move& move) {
        Space& space = _space;
        const Recent& kept = space.recent[_slot % Space::RECENT];
        const Position& position = kept.position;
        const bool madeChild = position.MayStartAutoPlay(move);
        if (madeChild) {
            _child = position;
            _child.Play(move);
        }
        if (!space.seen.Insert(madeChild ? _child.CanonicalHash() : position.CanonicalHashAfter(move, _mixed)))
            return std::nullopt;
        if (space.nodes.size() >= _maxPositions) return Finish({});
        space.nodes.push_back({_slot, static_cast<std::uint16_t>(_depth), move});
        const auto index = static_cast<std::uint32_t>(space.nodes.size() - 1);
        if (madeChild && _child.IsWon()) return Finish(Reconstruct(_start, space, index));
        const int value = madeChild ? kept.estimate.ValueAfter(_child) : kept.estimate.ValueAfter(position, move);
        space.open.Push(index, value + WorkEstimate::MOVE_WEIGHT * _pathWeight * _depth);
        return std::nullopt;
    }

    const Position& _start;
    const int _pathWeight;
    const MoveGenerator::Scope _scope;
    const std::uint64_t _maxPositions;
    Space& _space;
    Position _root;
    Position _child;
    // The position being expanded: its slot, depth and column keys, and its next move.
    std::uint32_t _slot = 0;
    int _depth = 0;
    Position::MixedKeys _mixed{};
    std::size_t _nextMove = 0;
};

// A best-first search that goes astray can wander through millions of positions that another
// weighting avoids altogether, so small searches of several kinds are tried first and the
// budget grows each round. A complete search that runs out of positions proves the deal
// unsolvable, whatever its weighting; a focused one proves nothing. The kinds and their order
// are those that solved the hard classic deals in the fewest positions.
struct Attempt {
    int pathWeight;
    MoveGenerator::Scope scope;
};
constexpr int ATTEMPTS = 4;

}  // namespace

struct SolverRun::State {
    State(const Position& from, SolverSettings given)
        : start(from),
          settings(given),
          attempts{{{settings.pathWeight, MoveGenerator::Scope::Focused},
                    {settings.pathWeight + 2, MoveGenerator::Scope::Focused},
                    {0, MoveGenerator::Scope::Complete},
                    {2 * settings.pathWeight + 1, MoveGenerator::Scope::Complete}}} {}

    const Position start;
    const SolverSettings settings;
    const std::array<Attempt, ATTEMPTS> attempts;
    Space space;
    std::optional<Search> search;
    int attempt = 0;
    std::uint64_t budget = FIRST_BUDGET;
    std::uint64_t used = 0;
    std::uint64_t work = 0;
    std::optional<Solution> result;

    void Conclude(Solution solution) {
        solution.positions = used;
        result = std::move(solution);
        search.reset();
    }
};

SolverRun::SolverRun(const Position& start, SolverSettings settings)
    : _state(std::make_unique<State>(start, settings)) {}
SolverRun::~SolverRun() = default;
SolverRun::SolverRun(SolverRun&&) noexcept = default;
SolverRun& SolverRun::operator=(SolverRun&&) noexcept = default;

bool SolverRun::Step(std::uint64_t work) {
    State& s = *_state;
    while (!s.result) {
        if (!s.search) {
            const Attempt& attempt = s.attempts[s.attempt];
            s.search.emplace(s.start, attempt.pathWeight, attempt.scope,
                             std::min(s.budget, s.settings.maxPositions - s.used), s.space);
        }
        const std::uint64_t given = work;
        std::optional<Solution> solution = s.search->Go(work);
        s.work += given - work;
        if (!solution) return false;
        s.search.reset();
        s.used += solution->positions;
        if (solution->status == SolveStatus::Unsolvable && s.attempts[s.attempt].scope != MoveGenerator::Scope::Complete)
            solution->status = SolveStatus::Unknown;
        if (solution->status != SolveStatus::Unknown || s.used >= s.settings.maxPositions) {
            s.Conclude(std::move(*solution));
        } else if (++s.attempt == ATTEMPTS) {
            s.attempt = 0;
            s.budget *= 4;
        }
    }
    return true;
}

void SolverRun::Stop() {
    State& s = *_state;
    if (s.result) return;
    if (s.search) s.used += s.search->Positions();
    s.Conclude({});
}

const Solution& SolverRun::Result() const { return *_state->result; }

std::uint64_t SolverRun::Work() const { return _state->work; }

Solution Solver::Solve(const Position& start) const {
    using Clock = std::chrono::steady_clock;
    // The clock is read between steps of about a third of a millisecond each.
    constexpr std::uint64_t STEP_WORK = 2'500;
    const auto began = Clock::now();
    const auto deadline =
        began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_settings.maxSeconds));
    SolverRun run(start, _settings);
    for (;;) {
        if (Clock::now() >= deadline) {
            run.Stop();
            break;
        }
        if (run.Step(STEP_WORK)) break;
    }
    Solution solution = run.Result();
    solution.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return solution;
}

}  // namespace solver
