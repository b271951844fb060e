// CPU cost of moves: the whole end-of-move step on a mid-game table, and one frame while a
// run of cards flies.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"

namespace {

// All 52 cards: a long column, runs, two free cells taken, foundations begun.
void SetMidGame(BenchTable& table) {
    table.SetPosition({"KC QH JS 10H 9S 8H 7C", "3D 7H QC JD 10S 9D", "AH 8S 5D 4S 9C", "2S 10D 6C QS 3H 8D",
                       "KD 4D 7S 10C 5H", "KS 6D 9H 3S 7D JC", "KH 5S 8C QD 6H", "JH 4H 2H 6S"},
                      {"4C", "", "5C", ""}, {"AC 2C 3C", "AD 2D", "AS", ""});
}

// Times the end-of-move step again and again. Every end of move leaves a snapshot and re-arms
// timers; a frame now and then, untimed, lets the engine drop what has finished, as it does
// between real moves.
void TimeEndsOfMoves(benchmark::State& state, BenchTable& table) {
    GameManager& gm = table.Game();
    int sinceFrame = 0;
    for (auto _ : state) {
        gm.OnMoveFinished(true);
        if (++sinceFrame == 64) {
            state.PauseTiming();
            table.Tick(1);
            sinceFrame = 0;
            state.ResumeTiming();
        }
    }
}

void BM_OnMoveFinished(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    SetMidGame(table);
    GameManager& gm = table.Game();
    TimeEndsOfMoves(state, table);
    if (!gm.HintCard()) state.SkipWithError("the mid-game position should leave a hint");
}
BENCHMARK(BM_OnMoveFinished)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same step in a real game, some hinted moves into a curated deal: it also writes the
// game in progress to its file, as it does after every move.
void BM_OnMoveFinishedKeepingTheGame(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    GameManager& gm = table.Game();
    for (int i = 0; i < 20 && gm.HintMove(); ++i) {
        gm.PlayMove(*gm.HintMove(), false, 0, false);
        table.Tick(1);
    }
    TimeEndsOfMoves(state, table);
}
BENCHMARK(BM_OnMoveFinishedKeepingTheGame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_FrameWhileARunFlies(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    SetMidGame(table);
    GameCard* run = nullptr;  // Q♥, with five cards on it
    for (GameCard* card : table.Game().Cards())
        if (card->ToString() == "Q ♥") run = card;
    // A flight long enough to outlast the benchmark.
    run->FlyTo(table.Game().cardSlots[3]->GetNode()->Position(), 1e6f, engine::Ease::InOutSine, true, [] {});
    table.Tick(1);
    for (auto _ : state) table.Tick(1);
    if (run->GetNode()->Parent() != table.Game().movingCardsParent) state.SkipWithError("the run is not flying");
}
BENCHMARK(BM_FrameWhileARunFlies)->Unit(benchmark::kMicrosecond);

}  // namespace
