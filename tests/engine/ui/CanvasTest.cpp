/*
 * Checks how a root canvas fits its design resolution of 1152 × 2048 into a window. The smaller of
 * the width and height ratios becomes the scale, and the window size divided by that scale gives
 * the canvas size in design units, so one axis keeps its design length and the other grows.
 * SetScreenSize is static, and the canvases are checked right after it with no frame run in
 * between.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

struct FitCase {
    Vec2 screen;
    float scale;
    Vec2 canvasSize;  // design units
};

class CanvasFit : public UiFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CanvasFit, FitsTheDesignResolutionAndStretchesTheOtherAxis) {
    const FitCase& c = GetParam();
    Canvas::SetScreenSize(c.screen);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(canvasNode->Size().x, c.canvasSize.x);
    EXPECT_FLOAT_EQ(canvasNode->Size().y, c.canvasSize.y);
    // The canvas covers the window exactly, origin bottom left.
    const Rect world = canvasNode->WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-3);
    EXPECT_NEAR(world.y, 0, 1e-3);
    EXPECT_NEAR(world.width, c.screen.x, 1e-2);
    EXPECT_NEAR(world.height, c.screen.y, 1e-2);
}

// For 1080 × 2400 the ratios are 0.9375 and about 1.17; the smaller wins, and 2400 / 0.9375 gives
// the height of 2560.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFit,
                         ::testing::Values(FitCase{{1152, 2048}, 1, {1152, 2048}},
                                           FitCase{{576, 1024}, 0.5f, {1152, 2048}},
                                           FitCase{{1080, 2400}, 0.9375f, {1152, 2560}},  // tall phone
                                           FitCase{{1536, 2048}, 1, {1536, 2048}},        // tablet
                                           FitCase{{2048, 1024}, 0.5f, {4096, 2048}}));  // landscape

TEST_F(UiFixture, NewRootCanvasFitsTheCurrentScreenAndNestedCanvasesKeepTheirLayout) {
    Canvas::SetScreenSize({576, 1024});
    Node* overlay = engine.Scenes().ActiveScene()->Root()->CreateChild("Overlay");
    auto* overlayCanvas = overlay->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(overlayCanvas->ScaleFactor(), 0.5f);

    // Only a root canvas is resized by the screen; this one must keep the 200 × 200 given here.
    Node* nested = Box(canvasNode, "Nested", {100, 100}, {200, 200});
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    Canvas::SetScreenSize({1152, 2048});
    EXPECT_EQ(nestedCanvas->RootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nestedCanvas->ScaleFactor(), 1);
    EXPECT_EQ(nested->Size(), (Vec2{200, 200}));
    EXPECT_FLOAT_EQ(overlayCanvas->ScaleFactor(), 1);
}

}  // namespace
}  // namespace engine::test
