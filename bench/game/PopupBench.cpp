// CPU cost of popups over the game screen: one frame (update and software drawing at the
// design resolution) while a popup animates in, and opening a popup then closing it.
#include <benchmark/benchmark.h>

#include "bench/game/BenchTable.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/Canvas.h"
#include "game/interface/PopUp.h"
#include "game/screens/MenuTemplates.h"

namespace {

constexpr int kShowFrames = 18;  // the 0.3 s show animation at 60 frames a second

// With the argument 1 each frame is also drawn by the software renderer (what a screenshot
// costs); with 0 only the engine's update runs.
void BM_FrameWhilePopupAnimates(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    BenchTable table;
    table.StartGameScreen();
    engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution);
    engine::SurfaceRenderTarget target(1152, 2048);
    engine::Renderer renderer(target, FREECELL_SOURCE_CONTENT_DIR "/fonts");
    const engine::Template menu = MenuTemplates::GameMenu();
    for (auto _ : state) {
        state.PauseTiming();
        PopUp* popup = PopUp::ShowPopup(menu);
        state.ResumeTiming();
        for (int frame = 0; frame < kShowFrames; ++frame) {
            table.Tick(1);
            if (draw) renderer.Draw(table.engine->Scenes());
        }
        state.PauseTiming();
        popup->ClosePopupInstantly();
        table.Tick(2);
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kShowFrames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWhilePopupAnimates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Building the popup from its template, its first frame, and closing it until it is gone.
void BM_OpenAndClosePopup(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    const engine::Template settings = MenuTemplates::Settings();
    for (auto _ : state) {
        PopUp* popup = PopUp::ShowPopup(settings);
        table.Tick(1);
        popup->ClosePopupInstantly();
        table.Tick(2);
    }
}
BENCHMARK(BM_OpenAndClosePopup)->Unit(benchmark::kMicrosecond);

}  // namespace
