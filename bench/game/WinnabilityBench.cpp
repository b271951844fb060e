// The still-winnable check after a move: its cost on positions part-way through curated deals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/play/WinnabilityCheck.h"
#include "tools/solver/DealText.h"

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

void BM_WinnabilityCheckAfterAMove(benchmark::State& state) {
    const std::vector<solver::Position> positions = MidGamePositions(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    int unknown = 0;
    for (auto _ : state) {
        const auto answer = WinnabilityCheck::Check(positions[next++ % positions.size()]);
        unknown += answer.verdict == WinnabilityCheck::Verdict::Unknown;
        benchmark::DoNotOptimize(answer);
    }
    state.counters["unknown"] = benchmark::Counter(unknown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WinnabilityCheckAfterAMove)->Arg(0)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
