/*
 * Puts the layout helpers on small nodes under the root canvas, runs frames and compares the
 * resulting size, spacing, touch target or text with hand-computed values. The components are
 * configured right after they are added and before the first tick, and results are read after the
 * frames have run. The touch test relies on the full-screen node behind to show where a touch ends
 * up when the picture lets it through.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/interface/AdjustSizeByRefObject.h"
#include "game/interface/AlphaRaycastFilter.h"
#include "game/interface/AutoLayoutSpacing.h"
#include "game/interface/FPSCounter.h"
#include "tests/game/interface/PopupFixture.h"

namespace {

class LayoutAids : public PopupFixture {
protected:
    // Creates a child whose size is fixed by the size delta; the canvas owns the node through its
    // parent, so callers keep a plain pointer.
    engine::Node* Box(engine::Node* parent, const std::string& name, engine::Vec2 size) {
        engine::Node* n = parent->CreateChild(name);
        n->SetSizeDelta(size);
        return n;
    }
};

TEST_F(LayoutAids, SizeByAReferenceAfterTheFirstFrameCappedWhereALimitIsSet) {
    engine::Node* reference = Box(canvas, "Reference", {2000, 500});
    engine::Node* sized = Box(canvas, "Sized", {10, 10});
    auto* adjust = sized->AddComponent<AdjustSizeByRefObject>();
    adjust->referenceObject = reference;
    adjust->adjustWidth = adjust->adjustHeight = true;
    // A limit of 0 means no limit on that axis: the width stays 2000, while the height of 500 is
    // cut to 300.
    adjust->maxSize = {0, 300};
    Tick();
    Tick();
    EXPECT_EQ(sized->Size(), (engine::Vec2{2000, 300}));
}

TEST_F(LayoutAids, EvenSpacingSharesTheFreeSpaceButNeverMoreThanThereIs) {
    // Four children of 200 leave 1000 - 800 = 200 free, and 40 is a fifth of that: one share more
    // than there are children. Five children fill the column, which leaves 0.
    for (auto [children, expected] : {std::pair{4, 40.0f}, std::pair{5, 0.0f}}) {
        engine::Node* column = Box(canvas, "Column", {300, 1000});
        // A starting value that matches neither expected result, so an untouched spacing fails.
        column->AddComponent<engine::LayoutGroup>()->spacing = 10;
        for (int i = 0; i < children; ++i) Box(column, "Child", {300, 200});
        column->AddComponent<AutoLayoutSpacing>();
        Tick();
        EXPECT_FLOAT_EQ(column->GetComponent<engine::LayoutGroup>()->spacing, expected) << children << " children";
        // The column is removed, and a frame run, before the next pass builds another of the same
        // name.
        column->Destroy();
        Tick();
    }
}

TEST_F(LayoutAids, TransparentPartsOfAPictureLetTouchesThrough) {
    // A 2 × 2 picture, opaque in its left column only.
    auto picture = engine::Sprite::FromPixels("half", 2, 2, {0xff0000ffu, 0x00000000u, 0xff0000ffu, 0x00000000u});
    engine::Node* shape = canvas->CreateChild("Shape");
    shape->SetSizeDelta({200, 200});
    shape->AddComponent<engine::Image>()->SetSprite(picture);
    shape->AddComponent<AlphaRaycastFilter>();
    Tick();
    // The shape is 200 wide, so 50 to either side of its centre is the middle of a picture column:
    // the opaque left one takes the touch, the clear right one passes it on.
    EXPECT_EQ(events->HitTest(Centre() + engine::Vec2{-50, 0}), shape);
    EXPECT_EQ(events->HitTest(Centre() + engine::Vec2{50, 0}), behind);
}

TEST_F(LayoutAids, TheFrameRateIsSmoothedTowardsTheFramesLength) {
    engine::Node* label = canvas->CreateChild("Fps");
    label->AddComponent<engine::Text>();
    auto* counter = label->AddComponent<FPSCounter>();
    Tick();  // starts and takes its first step: a tenth of the way
    EXPECT_NEAR(counter->DeltaTime(), (1 / 60.f) * 0.1f, 1e-6);
    Advance(3);
    // Closing a tenth of the gap leaves 0.9 of it per frame. After 80 frames about 0.0002 of the
    // gap remains, well within the tolerance, and 3 seconds at this frame length are about 180
    // frames.
    EXPECT_NEAR(counter->DeltaTime(), 1 / 60.f, 1e-5);
    const std::string shown = label->GetComponent<engine::Text>()->text();
    // Rounding up makes the text sensitive to the last digits: exactly 60 shows "60", but 60.0001
    // shows "61".
    EXPECT_TRUE(shown == "60" || shown == "61") << shown << ": 1 / the smoothed time, rounded up";
}

}  // namespace
