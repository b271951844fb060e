// The still-winnable check after a move: its cost per move and per frame's slice, on positions
// part-way through curated deals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/play/WinnabilityCheck.h"
#include "solver/DealGenerator.h"
#include "solver/DealText.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Deals 1-100 after `played` moves of their recorded solutions.
std::vector<solver::Position> MidGamePositions(std::size_t played) {
    const std::filesystem::path content = FREECELL_SOURCE_CONTENT_DIR;
    std::vector<solver::Position> positions;
    for (int deal = 1; deal <= 100; ++deal) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "%05d", deal);
        const auto cards = solver::DealText::Read(ReadFile(content / "deals" / (std::string(stem) + ".json")), nullptr);
        const auto moves = solver::Move::ParseList(ReadFile(content / "solutions" / (std::string(stem) + ".txt")), nullptr);
        if (!cards || !moves) continue;
        solver::Position position = solver::Position::FromDeal(*cards);
        for (std::size_t i = 0; i < played && i < moves->size(); ++i) position.Apply((*moves)[i]);
        positions.push_back(position);
    }
    return positions;
}

// The whole check after a move, all its slices together, within the game's budget of work.
void BM_WinnabilityCheckAfterAMove(benchmark::State& state) {
    const std::vector<solver::Position> positions = MidGamePositions(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    int unknown = 0;
    double work = 0;
    double slices = 0;  // the frames the game spreads it over
    for (auto _ : state) {
        const auto answer = WinnabilityCheck::Check(positions[next++ % positions.size()]);
        unknown += answer.verdict == WinnabilityCheck::Verdict::Unknown;
        work += static_cast<double>(answer.work);
        slices += static_cast<double>(std::max<std::uint64_t>(
            1, (answer.work + WinnabilityCheck::SLICE_WORK - 1) / WinnabilityCheck::SLICE_WORK));
        benchmark::DoNotOptimize(answer);
    }
    state.counters["unknown"] = benchmark::Counter(unknown, benchmark::Counter::kAvgIterations);
    state.counters["work"] = benchmark::Counter(work, benchmark::Counter::kAvgIterations);
    state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WinnabilityCheckAfterAMove)->Arg(0)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// One frame's slice: the checks of those positions one after another, a slice an iteration.
// The longest slice is reported beside the mean.
void BM_WinnabilityCheckSlice(benchmark::State& state) {
    const std::vector<solver::Position> positions = MidGamePositions(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    WinnabilityCheck check;
    double longest = 0;
    for (auto _ : state) {
        if (!check.Pending()) check.Start(positions[next++ % positions.size()]);
        const auto began = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(check.Slice());
        longest = std::max(longest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count());
    }
    state.counters["longest_us"] = longest;
}
BENCHMARK(BM_WinnabilityCheckSlice)->Arg(0)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// A slice that does all the work it may: the long search of the classic deal that cannot be
// won, a slice an iteration.
void BM_WinnabilityCheckFullSlice(benchmark::State& state) {
    const solver::Position hopeless = solver::Position::FromDeal(solver::DealGenerator::Classic(11982));
    WinnabilityCheck check;
    for (auto _ : state) {
        if (!check.Pending()) check.Start(hopeless, 50'000'000, solver::SolverRun::UNLIMITED);
        benchmark::DoNotOptimize(check.Slice());
    }
    state.counters["work"] = static_cast<double>(WinnabilityCheck::SLICE_WORK);
}
BENCHMARK(BM_WinnabilityCheckFullSlice)->Unit(benchmark::kMicrosecond);

}  // namespace
