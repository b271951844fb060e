// CPU cost of one frame on the game table as a window at its default size (576 × 1024) has
// it: the engine's tick and the software renderer's drawing, while 13 cards fly, while the
// hint's copy flies, while a popup animates in and during a win animation. The argument
// chooses the drawing: 0 every item every frame, 1 only what changed over the still table.
// Also the first frame of a dealt table, card faces decoded and uploaded as at the first Play.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/game/BenchTable.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/WinAnimation.h"
#include "game/screens/MenuTemplates.h"
#include "game/table/GameCard.h"

namespace {

constexpr int kWidth = engine::Application::kWindowWidth, kHeight = engine::Application::kWindowHeight;

// Runs `frame` (what moves) then one tick and one drawing per iteration.
class DrawnTable {
public:
    explicit DrawnTable(const benchmark::State& state)
        : renderer(target, FREECELL_SOURCE_CONTENT_DIR "/fonts",
                   state.range(0) ? engine::Renderer::Redraw::WhatChanged : engine::Renderer::Redraw::Everything) {
        table.StartGameScreen();
        engine::Canvas::SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        table.Advance(1);
        // Long enough for the still texture to settle (items that stopped moving join it).
        for (int i = 0; i < 120; ++i) Frame();
        drawnItems = frames = 0;
    }
    void Frame() {
        table.Tick(1);
        if (renderer.Draw(table.engine->Scenes())) {
            renderer.Present();
            drawnItems += renderer.LastFrame().drawnItems;
        }
        ++frames;
    }
    void Report(benchmark::State& state) const {
        state.counters["drawn/frame"] = static_cast<double>(drawnItems) / static_cast<double>(frames);
    }

    BenchTable table;
    engine::SurfaceRenderTarget target{kWidth, kHeight};
    engine::Renderer renderer;
    std::size_t drawnItems = 0, frames = 0;
};

void BM_FrameThirteenCardsFly(benchmark::State& state) {
    DrawnTable drawn(state);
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
BENCHMARK(BM_FrameThirteenCardsFly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameHintFlies(benchmark::State& state) {
    DrawnTable drawn(state);
    GameManager& gm = drawn.table.Game();
    auto& tweens = drawn.table.engine->Tweens();
    for (auto _ : state) {
        if (!tweens.IsTweening(GameManager::HINTS_ANIMATIONS_ID)) gm.OnButtonPressed_Hint();
        drawn.Frame();
    }
    drawn.Report(state);
}
BENCHMARK(BM_FrameHintFlies)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FramePopupAnimates(benchmark::State& state) {
    DrawnTable drawn(state);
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
BENCHMARK(BM_FramePopupAnimates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWinAnimation(benchmark::State& state) {
    DrawnTable drawn(state);
    GameManager& gm = drawn.table.Game();
    std::vector<engine::Node*> cards;
    for (GameCard* c : gm.Cards()) {
        c->GetNode()->SetParent(gm.movingCardsParent, true);
        cards.push_back(c->GetNode());
    }
    WinAnimation::Play(0, cards, gm.movingCardsParent);
    drawn.table.Advance(6);  // every card has arrived and dances
    for (auto _ : state) drawn.Frame();
    drawn.Report(state);
}
BENCHMARK(BM_FrameWinAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A renderer with no textures yet, as when the table first shows: the faces are decoded and
// made into textures, then everything is drawn.
void BM_FrameFirstTable(benchmark::State& state) {
    BenchTable table;
    table.StartGameScreen();
    engine::Canvas::SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    table.Advance(1);
    engine::SurfaceRenderTarget target{kWidth, kHeight};
    for (auto _ : state) {
        engine::Renderer renderer(target, FREECELL_SOURCE_CONTENT_DIR "/fonts", engine::Renderer::Redraw::WhatChanged);
        renderer.Draw(table.engine->Scenes());
        renderer.Present();
    }
}
BENCHMARK(BM_FrameFirstTable)->Unit(benchmark::kMillisecond);

}  // namespace
