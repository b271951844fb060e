// CPU cost of the hint: the search on full mid-game tables, and one frame while a hint's
// copies fly.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "engine/tween/TweenRegistry.h"
#include "game/play/GameManager.h"

namespace {

const std::vector<std::string> kHomes = {"AC 2C 3C", "AD 2D", "AS", ""};

// All 52 cards; the first hint is Q♥ J♠ 10♥ onto K♣, found in the second pass.
void SetMidGame(BenchTable& table) {
    table.SetPosition({"4C 9D 6S 2H KC", "3D 7H QH JS 10H", "AH 8S 5D JD 4S 9C", "2S 10D 6C QS 3H 8D",
                       "KD 4D 7S 10S 5H", "KS 6D 9S 3S 7D JC", "KH 5S 8C QD 6H 9H", "7C 4H 10C 8H QC JH"},
                      {"5C", "", "", ""}, kHomes);
}

// All 52 cards and nothing useful to do: every pass looks at every candidate.
void SetNoHint(BenchTable& table) {
    table.SetPosition({"2H 9S 3D 10C 8H 8D", "10D 2S 10H 6H 6C 5D", "9H 7S QS 7C JC", "8C 3H 4C 10S KD",
                       "8S JD 4D KS 4H", "QC 6S 6D 9C 5H", "4S 3S KC AH JS", "QH KH JH 7H 7D"},
                      {"5C", "QD", "5S", "9D"}, kHomes);
}

void BM_SetHintCard(benchmark::State& state, void (*setPosition)(BenchTable&), bool expectHint) {
    BenchTable table;
    table.StartGameScreen();
    setPosition(table);
    GameManager& gm = table.Game();
    for (auto _ : state) {
        gm.SetHintCard();
        benchmark::DoNotOptimize(gm.HintCard());
    }
    if ((gm.HintCard() != nullptr) != expectHint) state.SkipWithError("the position's hint is not the expected one");
}
BENCHMARK_CAPTURE(BM_SetHintCard, MidGame, SetMidGame, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SetHintCard, NoHint, SetNoHint, false)->Unit(benchmark::kMicrosecond);

void BM_FrameDuringHintAnimation(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    SetMidGame(table);
    GameManager& gm = table.Game();
    gm.SetHintCard();
    gm.AnimateHintMoves();
    for (auto _ : state) {
        table.Tick(1);
        if (!engine::TweenRegistry::Current().IsTweening(GameManager::HINTS_ANIMATIONS_ID)) {
            state.PauseTiming();
            table.Tick(1);  // the copies go at the end of a frame
            gm.AnimateHintMoves();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameDuringHintAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
