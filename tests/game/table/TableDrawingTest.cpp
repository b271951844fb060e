// The table drawn as the window draws it, only what changed over the still table, gives the
// same pixels as drawing everything, through a deal, a drag, a hint, a popup and the clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/Canvas.h"
#include "game/play/GameManager.h"
#include "tests/support/DifferingPixels.h"
#include "tests/support/GameTestFixture.h"

namespace {

constexpr int kWidth = engine::Application::kWindowWidth, kHeight = engine::Application::kWindowHeight;

class TableDrawing : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Canvas::SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    }
    void TearDown() override {
        engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution);
        GameTestFixture::TearDown();
    }

    // `frames` frames, each drawn both ways; the pictures compared every other frame.
    void Frames(int frames, const std::string& what) {
        for (int i = 0; i < frames; ++i) {
            Tick(1);
            everything.Draw(engine->Scenes());
            everything.Present();
            if (changed.Draw(engine->Scenes())) changed.Present();
            if (i % 2 == 1 || i == frames - 1) {
                ASSERT_EQ(engine::test::DifferingPixels(whole, kept), 0) << what << ", frame " << i;
            }
        }
    }

    engine::SurfaceRenderTarget whole{kWidth, kHeight}, kept{kWidth, kHeight};
    engine::Renderer everything{whole, FREECELL_SOURCE_CONTENT_DIR "/fonts"};
    engine::Renderer changed{kept, FREECELL_SOURCE_CONTENT_DIR "/fonts", engine::Renderer::Redraw::WhatChanged};
};

TEST_F(TableDrawing, PartialFramesMatchWholeFrames) {
    StartGameScreen(false);
    Frames(40, "the deal");
    Advance(3);
    Frames(4, "after the deal");
    // A card dragged over the table and let go where it cannot stay: it flies back.
    const engine::Vec2 from = ColumnPoint(1);
    events->QueuePointerDown(from);
    for (int step = 1; step <= 8; ++step) {
        events->QueuePointerMove(from + engine::Vec2{40.0f * step, 60.0f * step});
        Frames(1, "the drag");
    }
    events->QueuePointerUp(from + engine::Vec2{320, 480});
    Frames(30, "the card flying back");
    Game().OnButtonPressed_Hint();
    Frames(40, "the hint");
    Advance(1.1f);
    Frames(2, "the clock");
    events->QueueBack();
    Frames(24, "the pause popup opening");
    events->QueueBack();
    Frames(24, "the popup closing");
}

}  // namespace
