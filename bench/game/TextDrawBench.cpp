// CPU cost of drawing labels with the software renderer at the window's default size
// (576 × 1024): a clock whose text changes every frame, a popup full of wrapped text drawn
// again and again, and the same popup zooming in (a new pixel size every frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// The canvas and the render target both take their size from this pair, so the layout matches the
// pixels drawn.
constexpr int kWidth = engine::Application::kWindowWidth, kHeight = engine::Application::kWindowHeight;

// Markup, Cyrillic and accented Latin are mixed so that labels need varied glyphs and styles.
// Popup() picks entries with i % 5, so that number has to follow the count here.
const char* const kParagraphs[] = {
    "<b>Congratulations!</b> You won the game in <color=#ffcc00>212</color> moves.",
    "Move all cards to the foundations, building each suit up from the Ace to the King.",
    "Поздравляем! Вы выиграли игру. Нажмите, чтобы продолжить.",
    "Félicitations ! Vous avez gagné la partie en très peu de coups, bravo.",
    "Herzlichen Glückwunsch! Größte Punktzahl, schnellste Zeit, längste Serie.",
};

class TextScreen {
public:
    // LoadScene only requests the scene; ProcessPendingLoad carries the load out, and
    // ActiveScene() is used right after it. The registered builder is empty, so the canvas is
    // added by hand.
    TextScreen() {
        engine::Canvas::SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        engine.Scenes().Register("Text", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Text");
        engine.Scenes().ProcessPendingLoad();
        canvas = engine.Scenes().ActiveScene()->Root()->CreateChild("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // The screen size is static and outlives this object, so it is put back for the benchmarks
    // that run later in the same process.
    ~TextScreen() { engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution); }

    engine::Text* Label(engine::Node* parent, engine::Vec2 center, engine::Vec2 size, const std::string& text,
                        int fontSize) {
        engine::Node* node = parent->CreateChild("Label");
        node->SetAnchors({0, 0}, {0, 0});
        node->SetSizeDelta(size);
        node->SetAnchoredPosition(center);
        auto* label = node->AddComponent<engine::Text>();
        label->fontSize = fontSize;
        label->SetText(text);
        return label;
    }
    // A popup of 20 wrapped paragraphs and a title, under one node to scale it by.
    engine::Node* Popup() {
        // Labels are children of this node, so one scale set on it resizes them all. Paragraph
        // centers go from 1580 for i = 0 down to 60 for i = 19, in steps equal to their height of
        // 80, so the boxes touch without overlapping.
        engine::Node* popup = canvas->CreateChild("Popup");
        popup->SetAnchors({0, 0}, {0, 0});
        popup->SetSizeDelta({1000, 1800});
        popup->SetAnchoredPosition({576, 1024});
        Label(popup, {500, 1700}, {900, 120}, "<b>How to play</b>", 80);
        for (int i = 0; i < 20; ++i)
            Label(popup, {500, 1580 - i * 80.0f}, {900, 80}, kParagraphs[i % 5], 30);
        return popup;
    }
    // Draws without ticking the engine, so the figures hold drawing and whatever the benchmark
    // itself changes, but no update.
    void Frame() {
        renderer.Draw(engine.Scenes());
        renderer.Present();
    }

    // Members are built in this order: the renderer is constructed from the target, which must
    // therefore be declared before it.
    engine::Engine engine;
    engine::Node* canvas = nullptr;
    engine::SurfaceRenderTarget target{kWidth, kHeight};
    engine::Renderer renderer{target, FREECELL_SOURCE_CONTENT_DIR "/fonts"};
};

void BM_TextClockTicking(benchmark::State& state) {
    TextScreen screen;
    engine::Text* clock = screen.Label(screen.canvas, {576, 1900}, {600, 100}, "00:00", 60);
    int seconds = 0;
    for (auto _ : state) {
        ++seconds;
        // Minutes wrap at 60 and seconds are written as two digits: 75 gives "1:15" and 3600 gives
        // "0:00". Consecutive values always differ, so no frame repeats the previous text.
        clock->SetText(std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60 / 10) +
                       std::to_string(seconds % 10));
        screen.Frame();
    }
}
BENCHMARK(BM_TextClockTicking);

void BM_TextPopupFullOfText(benchmark::State& state) {
    TextScreen screen;
    screen.Popup();
    // One frame is drawn before timing, so work done only on the first drawing of these labels is
    // left out.
    screen.Frame();
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_TextPopupFullOfText);

void BM_TextPopupZooming(benchmark::State& state) {
    TextScreen screen;
    engine::Node* popup = screen.Popup();
    int frame = 0;
    for (auto _ : state) {
        // 30 steps of an appearing popup, over and over.
        const float scale = 0.4f + 0.02f * static_cast<float>(frame++ % 30);
        // The scale runs from 0.4 at step 0 to 0.98 at step 29, then starts again at 0.4, so each
        // size comes back every 30 frames.
        popup->SetLocalScale({scale, scale});
        screen.Frame();
    }
}
BENCHMARK(BM_TextPopupZooming);

}  // namespace
