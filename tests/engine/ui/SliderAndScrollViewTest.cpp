/*
 * Sends pointer gestures through the event system to a slider and a scroll view, then checks the
 * value or offset, the child rectangles and the nodes hit. Each fixture builds its widget under
 * the canvas and ticks once, so that a test starts from a settled layout.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        Node* track = Box(canvasNode, "Track", {300, 100}, {400, 40});  // x 100 … 500
        slider = track->AddComponent<Slider>();
        slider->fillRect = Box(track, "Fill", {0, 0}, {0, 0});
        slider->handleRect = Box(track, "Handle", {0, 0}, {40, 40});
        slider->onValueChanged.Subscribe([this](float v) { heard.push_back(v); });
        engine.Tick(kFrame);
    }
    Slider* slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressOrADragSetsTheValueFromTheFingerClampedToTheTrack) {
    // A press without a move is enough: (200 - 100) / 400 = 0.25, which makes the fill 100 wide
    // and puts the handle at x 200.
    Gesture({200, 100}, {});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->Size().x, 100);
    EXPECT_FLOAT_EQ(slider->handleRect->Position().x, 200);
    // The press lands on the value already held and raises nothing; x 350 gives 0.625, and 700
    // lies past the track and is clamped to 1.
    Gesture({200, 100}, {{350, 100}, {700, 100}});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.625f, 1}));
}

TEST_F(SliderTest, SettingTheValueItHasRaisesNothing) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // Not heard, but it does change the value; the 2 after it is clamped to 1, which differs from
    // 0.75 and is raised.
    slider->SetValueWithoutNotify(0.75f);
    slider->SetValue(2);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
}

class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        Node* viewport = Box(canvasNode, "Viewport", {300, 500}, {400, 400});  // y 300 … 700
        viewport->AddComponent<RectMask>();
        scroll = viewport->AddComponent<ScrollView>();
        Node* content = viewport->CreateChild("Content");
        // The content is as wide as the viewport and hangs from its top edge, 1000 high, which
        // leaves 1000 - 400 = 600 to scroll.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->content = content;
        // Row0 is at the top and Row9 at the bottom, with gaps of 10 between the 90 high rows.
        for (int i = 0; i < 10; ++i) Box(content, "Row" + std::to_string(i), {200, 950 - 100.f * i}, {400, 90});
        engine.Tick(kFrame);
    }
    ScrollView* scroll;
};

TEST_F(ScrollViewTest, DraggingScrollsWithinTheContentAndAFlingCarriesOnThenStops) {
    EXPECT_EQ(HitName({300, 650}), "Row0");
    EXPECT_EQ(HitName({300, 250}), "none") << "rows below the viewport are cut off";
    Gesture({300, 400}, {{300, 420}, {300, 440}, {300, 460}, {300, 480}, {300, 500}});
    const float released = scroll->ScrollOffset();
    // The finger moved up 100 units; the fling may already have added to that in the release
    // frame.
    EXPECT_GE(released, 100);
    EXPECT_GT(scroll->Velocity(), 0);
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
    EXPECT_GT(scroll->ScrollOffset(), released);
    for (int i = 0; i < 300; ++i) engine.Tick(kFrame);
    EXPECT_EQ(scroll->Velocity(), 0);
    EXPECT_LE(scroll->ScrollOffset(), scroll->MaxScrollOffset());
    scroll->SetScrollOffset(-50);
    EXPECT_EQ(scroll->ScrollOffset(), 0);
    scroll->SetScrollOffset(5000);
    EXPECT_EQ(scroll->ScrollOffset(), 600);
    // At offset 600 the content's bottom meets the viewport's at y 300, so Row9 is centred on y
    // 350.
    EXPECT_EQ(HitName({300, 350}), "Row9");
}

}  // namespace
}  // namespace engine::test
