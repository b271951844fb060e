// CPU cost of the solver: whole classic deals, and the steps the search repeats for every
// position (move generation, canonical hashing of the children).

#include <benchmark/benchmark.h>

#include "solver/DealGenerator.h"
#include "solver/MoveGenerator.h"
#include "solver/Solver.h"

namespace {

// Classic deals first..first+count-1, all solved once per iteration; reports deals per second.
void BM_SolveClassicDeals(benchmark::State& state) {
    const auto first = static_cast<std::uint32_t>(state.range(0));
    const auto count = static_cast<std::uint32_t>(state.range(1));
    std::vector<solver::Position> starts;
    for (std::uint32_t deal = first; deal < first + count; ++deal) {
        starts.push_back(solver::Position::FromDeal(solver::DealGenerator::Classic(deal)));
    }
    const solver::Solver solver;
    std::uint64_t positions = 0;
    for (auto _ : state) {
        for (const auto& start : starts) {
            const auto solution = solver.Solve(start);
            positions += solution.positions;
            benchmark::DoNotOptimize(solution.moves.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    state.counters["positions/deal"] =
        benchmark::Counter(static_cast<double>(positions) / static_cast<double>(state.iterations() * count));
}
BENCHMARK(BM_SolveClassicDeals)->Args({1, 100})->Args({1001, 100})->Unit(benchmark::kMillisecond);

// The position after the first twenty moves of the solution of deal 1, with the safe
// foundation moves played as the search would: a crowded mid-game.
solver::Position MidGame() {
    auto position = solver::Position::FromDeal(solver::DealGenerator::Classic(1));
    const auto solution = solver::Solver().Solve(position);
    for (std::size_t i = 0; i < 20 && i < solution.moves.size(); ++i) position.Apply(solution.moves[i]);
    position.AutoPlay(nullptr);
    return position;
}

void BM_GenerateMoves(benchmark::State& state) {
    const auto position = MidGame();
    std::vector<solver::Move> moves;
    for (auto _ : state) {
        solver::MoveGenerator::Generate(position, moves);
        benchmark::DoNotOptimize(moves.data());
    }
}
BENCHMARK(BM_GenerateMoves);

// The hash of every child of a crowded position, as the search works it out: from the parent
// for a move that sends no card home, from the child made in full for the others.
void BM_HashEveryChild(benchmark::State& state) {
    const auto position = MidGame();
    std::vector<solver::Move> moves;
    solver::MoveGenerator::Generate(position, moves);
    const auto mixed = position.Mixed();
    for (auto _ : state) {
        for (const auto& move : moves) {
            if (position.MayStartAutoPlay(move)) {
                auto child = position;
                child.Play(move);
                benchmark::DoNotOptimize(child.CanonicalHash());
            } else {
                benchmark::DoNotOptimize(position.CanonicalHashAfter(move, mixed));
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * moves.size()));
}
BENCHMARK(BM_HashEveryChild);

}  // namespace
