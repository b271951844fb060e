// CPU cost of the game screen: one frame while the cards are dealt and while the table is
// idle, the table refresh after a move, and a headless start up to the first frame.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "engine/core/Engine.h"
#include "game/play/GameManager.h"

namespace {

void BM_FrameWhileDealing(benchmark::State& state) {
    // One iteration is the whole deal, from the first flight to the last landing.
    constexpr int kDealFrames = 90;
    BenchTable table;
    table.StartGameScreen(false);
    for (auto _ : state) {
        table.Tick(kDealFrames);
        state.PauseTiming();
        table.Game().RestartGame(false);
        table.Advance(0.25f);  // the cover, then the new screen loads and starts dealing
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kDealFrames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWhileDealing)->Unit(benchmark::kMicrosecond);

void BM_FrameIdle(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    table.Advance(1.0f);
    for (auto _ : state) table.Tick(1);
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

void BM_UpdateAllCards(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    GameManager& gm = table.Game();
    for (auto _ : state) gm.UpdateAllCards();
}
BENCHMARK(BM_UpdateAllCards)->Unit(benchmark::kMicrosecond);

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        BenchTable table;
        table.LoadGameScreen();
        table.Tick(1);
        benchmark::DoNotOptimize(table.Game().Cards().size());
    }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
