// Cost of the themes: a card design chosen (its 52 faces decoded and put on the table) and
// the design menu opened (every theme's picture decoded, the items built) and closed.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "game/app/GameConfig.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/screens/DesignMenu.h"

namespace {

void BM_ChangeCardDesign(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    const auto& designs = GameConfig::Instance()->cardsThemes;
    std::size_t next = 1;
    for (auto _ : state) {
        table.Game().OnThemeChanged_Cards(*designs[next]);
        next = (next + 1) % designs.size();
    }
}
BENCHMARK(BM_ChangeCardDesign)->Unit(benchmark::kMillisecond);

void BM_OpenAndCloseDesignMenu(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    for (auto _ : state) {
        PopUp* menu = PopUp::ShowPopup(DesignMenu::kResourceName);
        table.Tick(1);  // the menu and its items set themselves up
        menu->ClosePopupInstantly();
        table.Tick(1);  // destroyed at the frame's end, its pictures freed
    }
}
BENCHMARK(BM_OpenAndCloseDesignMenu)->Unit(benchmark::kMillisecond);

}  // namespace
