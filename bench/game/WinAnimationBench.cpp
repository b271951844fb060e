// CPU cost of one frame of each win animation once all 52 cards dance on their pivot: the
// engine's whole tick, the endless card and pivot tweens included.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/play/WinAnimation.h"
#include "game/table/GameCard.h"

namespace {

void BM_WinAnimationFrame(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    GameManager& gm = table.Game();
    std::vector<engine::Node*> cards;
    for (GameCard* c : gm.Cards()) {
        c->GetNode()->SetParent(gm.movingCardsParent, true);
        cards.push_back(c->GetNode());
    }
    engine::Node* pivot = WinAnimation::Play(static_cast<int>(state.range(0)), cards, gm.movingCardsParent);
    table.Advance(6);  // every card has arrived
    if (pivot->ChildCount() != cards.size()) state.SkipWithError("not every card is dancing");
    for (auto _ : state) table.Tick(1);
}
BENCHMARK(BM_WinAnimationFrame)->DenseRange(0, WinAnimation::VARIANTS_COUNT - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
