// CPU cost of one frame on the game table in a window at a phone's sizes (576 × 1024,
// 1080 × 2400, 1440 × 3200; the arguments are the window's width and height): the engine's
// tick, the software renderer's drawing of what changed and the window's present, while a
// card is dragged, while 13 cards fly, while the hint's copy flies, while a popup opens,
// during each of the nine win animations and while the game-over popup's confetti falls.
// Also the first frame of a dealt table, card faces decoded and uploaded as at the first Play.
// Run under a display (bench/game/frame-table.sh starts an Xvfb) to count the copy to the
// X server; with none the window is SDL's dummy one, whose present copies nothing.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <memory>

#include "bench/game/BenchTable.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowRenderTarget.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/WinAnimation.h"
#include "game/screens/MenuTemplates.h"
#include "game/table/GameCard.h"

namespace {

// A window of the benchmark's size, drawn in software as where there is no GPU.
std::unique_ptr<engine::WindowRenderTarget> OpenWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    }
    auto window = std::make_unique<engine::WindowRenderTarget>("frame bench", width, height);
    if (!window->IsOpen()) return nullptr;
    return window;
}

// Runs `frame` (what moves) then one tick, one drawing and one present per iteration.
class DrawnTable {
public:
    explicit DrawnTable(benchmark::State& state)
        : window(OpenWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        renderer = std::make_unique<engine::Renderer>(*window, FREECELL_SOURCE_CONTENT_DIR "/fonts",
                                                      engine::Renderer::Redraw::WhatChanged);
        table.StartGameScreen();
        engine::Canvas::SetScreenSize(window->PixelSize());
        table.Advance(1);
        Settle();
    }
    explicit operator bool() const { return window != nullptr; }
    // Long enough for the still texture to settle (items that stopped moving join it).
    void Settle() {
        for (int i = 0; i < 120; ++i) Frame();
        drawnItems = frames = 0;
    }
    void Frame() {
        table.Tick(1);
        if (renderer->Draw(table.engine->Scenes())) {
            renderer->Present();
            drawnItems += renderer->LastFrame().drawnItems;
        }
        ++frames;
    }
    void Report(benchmark::State& state) const {
        state.counters["drawn/frame"] = static_cast<double>(drawnItems) / static_cast<double>(frames);
    }

    BenchTable table;
    std::unique_ptr<engine::WindowRenderTarget> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::size_t drawnItems = 0, frames = 0;
};

void WindowSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({576, 1024})->Args({1080, 2400})->Args({1440, 3200})->Unit(benchmark::kMillisecond);
}

// The last card of the first column held under the finger, moved back and forth.
void BM_FrameDragging(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    const engine::Vec2 from = drawn.table.ColumnPoint(0);
    drawn.table.events->QueuePointerDown(from);
    drawn.Settle();
    int step = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(step++ % 60);
        const float d = (t < 30 ? t : 60 - t) * 8.0f;
        drawn.table.events->QueuePointerMove(from + engine::Vec2{d, -d});
        drawn.Frame();
    }
    drawn.Report(state);
}
BENCHMARK(BM_FrameDragging)->Apply(WindowSizes);

void BM_FrameThirteenCardsFly(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    GameManager& gm = drawn.table.Game();
    // Thirteen cards on their own: each taken from the end of a pile, so none carries a run.
    std::vector<engine::Node*> flying;
    while (flying.size() < 13) {
        for (GameCard* c : gm.Cards()) {
            engine::Node* node = c->GetNode();
            if (flying.size() == 13 || node->Parent() == gm.movingCardsParent) continue;
            bool carries = false;
            for (const auto& child : node->Children()) carries = carries || child->GetComponentInChildren<GameCard>(true);
            if (carries) continue;
            node->SetParent(gm.movingCardsParent, true);
            flying.push_back(node);
        }
    }
    int step = 0;
    for (auto _ : state) {
        const float dx = (step++ % 60 < 30 ? 6.0f : -6.0f);
        for (engine::Node* card : flying) card->SetPosition(card->Position() + engine::Vec2{dx, dx / 2});
        drawn.Frame();
    }
    drawn.Report(state);
}
BENCHMARK(BM_FrameThirteenCardsFly)->Apply(WindowSizes);

void BM_FrameHintFlies(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    GameManager& gm = drawn.table.Game();
    auto& tweens = drawn.table.engine->Tweens();
    for (auto _ : state) {
        if (!tweens.IsTweening(GameManager::HINTS_ANIMATIONS_ID)) gm.OnButtonPressed_Hint();
        drawn.Frame();
    }
    drawn.Report(state);
}
BENCHMARK(BM_FrameHintFlies)->Apply(WindowSizes);

void BM_FramePopupAnimates(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    const engine::Template menu = MenuTemplates::GameMenu();
    constexpr int kShowFrames = 18;  // its 0.3 s show animation
    int frame = 0;
    PopUp* popup = nullptr;
    for (auto _ : state) {
        if (frame++ % kShowFrames == 0) {
            state.PauseTiming();
            if (popup) {
                popup->ClosePopupInstantly();
                drawn.table.Tick(2);
            }
            popup = PopUp::ShowPopup(menu);
            state.ResumeTiming();
        }
        drawn.Frame();
    }
    drawn.Report(state);
}
BENCHMARK(BM_FramePopupAnimates)->Apply(WindowSizes);

// The win animation of variant `v`, every card arrived and dancing.
void BM_FrameWinAnimation(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    GameManager& gm = drawn.table.Game();
    std::vector<engine::Node*> cards;
    for (GameCard* c : gm.Cards()) {
        c->GetNode()->SetParent(gm.movingCardsParent, true);
        cards.push_back(c->GetNode());
    }
    WinAnimation::Play(static_cast<int>(state.range(2)), cards, gm.movingCardsParent);
    drawn.table.Advance(6);
    for (auto _ : state) drawn.Frame();
    drawn.Report(state);
}
BENCHMARK(BM_FrameWinAnimation)->Apply([](benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "v"})->Unit(benchmark::kMillisecond);
    for (const auto& [w, h] : {std::pair{576, 1024}, std::pair{1080, 2400}, std::pair{1440, 3200}})
        for (int v = 0; v < WinAnimation::VARIANTS_COUNT; ++v) b->Args({w, h, v});
});

// The game-over popup open, its rows shown, its confetti falling.
void BM_FrameConfetti(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    PopUp::ShowPopup(drawn.table.Game().gameFinishedPopupTemplate);
    drawn.table.Advance(4);
    for (auto _ : state) drawn.Frame();
    drawn.Report(state);
}
BENCHMARK(BM_FrameConfetti)->Apply(WindowSizes);

// A renderer with no textures yet, as when the table first shows: the faces are decoded and
// made into textures, then everything is drawn.
void BM_FrameFirstTable(benchmark::State& state) {
    DrawnTable drawn(state);
    if (!drawn) return;
    for (auto _ : state) {
        engine::Renderer renderer(*drawn.window, FREECELL_SOURCE_CONTENT_DIR "/fonts", engine::Renderer::Redraw::WhatChanged);
        renderer.Draw(drawn.table.engine->Scenes());
        renderer.Present();
    }
}
BENCHMARK(BM_FrameFirstTable)->Apply(WindowSizes);

}  // namespace
