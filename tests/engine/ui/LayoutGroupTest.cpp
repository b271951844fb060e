/*
 * Checks how a LayoutGroup divides its length among its children and where it puts them, by
 * comparing world rectangles with sizes worked out by hand. Children get their minimum first, then
 * grow towards their preferred size, and what is left is shared by flexible weight. Most tests let
 * Tick run the layout; the row cases call ForceRebuildLayoutImmediate and need no frame. Vertical
 * groups place their first child at the top, while world y counts up from the bottom.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Sets the three sizes along one axis only, width for axis 0 and height otherwise. Callers pass -1
// for a size the element should not specify, and it then adds nothing to the layout.
LayoutElement* Element(Node* node, float minSize, float preferred, float flexible, int axis) {
    auto* e = node->AddComponent<LayoutElement>();
    if (axis == 0) {
        e->SetMinWidth(minSize);
        e->preferredWidth = preferred;
        e->flexibleWidth = flexible;
    } else {
        e->SetMinHeight(minSize);
        e->preferredHeight = preferred;
        e->flexibleHeight = flexible;
    }
    return e;
}

void ExpectWorldRect(const Node* node, Rect expected) {
    const Rect r = node->WorldRect();
    EXPECT_NEAR(r.x, expected.x, 1e-2) << node->Name();
    EXPECT_NEAR(r.y, expected.y, 1e-2) << node->Name();
    EXPECT_NEAR(r.width, expected.width, 1e-2) << node->Name();
    EXPECT_NEAR(r.height, expected.height, 1e-2) << node->Name();
}

// The game screen's split: a top bar, a play area taking what is left, a bottom panel whose
// minimum height grows at screen start.
class ScreenSplit : public UiFixture {
protected:
    ScreenSplit() {
        screen = canvasNode->CreateChild("Screen");
        screen->StretchToParent();
        auto* group = screen->AddComponent<LayoutGroup>();
        group->axis = LayoutGroup::Axis::Vertical;
        // With this off, spare height goes by flexible weight alone, so the bars keep their
        // minimum height and the play area gets the rest.
        group->childForceExpandHeight = false;
        topBar = screen->CreateChild("TopBar");
        Element(topBar, 200, -1, -1, 1);
        hidden = screen->CreateChild("Hidden");
        Element(hidden, 500, -1, -1, 1);
        // Hidden and Badge must take no part in the split: one is inactive, the other ignores
        // layout. Counting Hidden would take 500 units from the play area.
        hidden->SetActive(false);
        playArea = screen->CreateChild("PlayArea");
        Element(playArea, -1, -1, 1, 1);
        Node* badge = screen->CreateChild("Badge");
        badge->AddComponent<LayoutElement>()->ignoreLayout = true;
        badge->SetSizeDelta({10, 10});
        bottom = screen->CreateChild("Bottom");
        bottomPanel = Element(bottom, 300, -1, -1, 1);
        engine.Tick(kFrame);
    }
    Node* screen;
    Node* topBar;
    Node* hidden;
    Node* playArea;
    Node* bottom;
    LayoutElement* bottomPanel;
};

// The canvas is 2048 high, so the play area gets 2048 - 200 - 300 = 1548, and the top bar starts
// at 2048 - 200 = 1848.
TEST_F(ScreenSplit, FlexibleMiddleTakesWhatTheBarsLeave) {
    ExpectWorldRect(topBar, {0, 1848, 1152, 200});
    ExpectWorldRect(playArea, {0, 300, 1152, 1548});
    ExpectWorldRect(bottom, {0, 0, 1152, 300});
    EXPECT_EQ(screen->Find("Badge")->Size(), (Vec2{10, 10}));
}

TEST_F(ScreenSplit, AnimatedMinimumHeightIsLaidOutEveryFrame) {
    DOMinSize(bottomPanel, {0, 390}, 0.25f)->SetEase(Ease::Linear);
    // Eight frames of 1/64 s make 0.125 s, half of the tween, so the height is 300 + 90 / 2 = 345.
    // A 64th is exact in binary, so the sum has no rounding error. The ten further frames run past
    // the end, where the height must stop at 390.
    for (int i = 0; i < 8; ++i) engine.Tick(1 / 64.f);  // half way through
    ExpectWorldRect(bottom, {0, 0, 1152, 345});
    ExpectWorldRect(playArea, {0, 345, 1152, 1503});
    for (int i = 0; i < 10; ++i) engine.Tick(1 / 64.f);
    ExpectWorldRect(bottom, {0, 0, 1152, 390});
    ExpectWorldRect(playArea, {0, 390, 1152, 1458});
    EXPECT_EQ(bottomPanel->minSize(), (Vec2{0, 390}));
}

TEST_F(ScreenSplit, ResizingTheScreenReflowsAndASettledLayoutLeavesTheFrameClean) {
    Canvas::SetScreenSize({1080, 2400});  // canvas 1152 × 2560 design units
    engine.Tick(kFrame);
    // World rectangles are in screen pixels: the play area is 2560 - 200 - 300 = 2060 design units
    // high, times the scale of 0.9375.
    ExpectWorldRect(playArea, {0, 300 * 0.9375f, 1080, 2060 * 0.9375f});
    // The resize itself dirties the frame, so the flag is cleared first; the next tick then shows
    // whether an unchanged layout marks it again.
    engine.ClearDirty();
    engine.Tick(kFrame);
    EXPECT_FALSE(engine.IsDirty());
}

struct RowCase {
    float width;
    std::vector<float> widths;  // A, B, C
    std::vector<float> lefts;
};

class HorizontalRow : public UiFixture, public ::testing::WithParamInterface<RowCase> {};

// Padding 10 + 10, spacing 5; A: min 50, preferred 100; B: flexible 1; C: preferred 20,
// flexible 3. Children only fill their preferred sizes first, then share the rest by weight;
// squeezed below that, each sits between its minimum and preferred size.
TEST_P(HorizontalRow, SharesMinPreferredAndFlexibleSpace) {
    const RowCase& c = GetParam();
    // Centred at half its width, so the row's left edge is at x 0 and the expected lefts can be
    // read as offsets within it.
    Node* row = Box(canvasNode, "Row", {c.width / 2, 50}, {c.width, 100});
    auto* group = row->AddComponent<LayoutGroup>();
    group->axis = LayoutGroup::Axis::Horizontal;
    group->paddingLeft = group->paddingRight = 10;
    group->paddingTop = 20;
    group->paddingBottom = 30;
    group->spacing = 5;
    group->childForceExpandWidth = false;
    Node* a = row->CreateChild("A");
    Element(a, 50, 100, -1, 0);
    Node* b = row->CreateChild("B");
    Element(b, -1, -1, 1, 0);
    Node* cc = row->CreateChild("C");
    Element(cc, -1, 20, 3, 0);
    LayoutGroup::ForceRebuildLayoutImmediate(row);
    const Node* nodes[] = {a, b, cc};
    // Vertically each child fills 100 - 20 - 30 = 50 and starts at 30, the bottom padding.
    for (int i = 0; i < 3; ++i) ExpectWorldRect(nodes[i], {c.lefts[i], 30, c.widths[i], 50});
}

// Padding and spacing take 30. At 400, 370 remain: the preferred sizes use 120 and the other 250
// is split 1 to 3, so B gets 62.5 and C gets 20 + 187.5. At 115, 85 remain, halfway between the
// minimum total of 50 and the preferred 120, so A gets 75 and C 10. At 50, only 20 remain, less
// than A's minimum; A keeps its 50 and the row overflows.
INSTANTIATE_TEST_SUITE_P(Widths, HorizontalRow,
                         ::testing::Values(RowCase{400, {100, 62.5f, 207.5f}, {10, 115, 182.5f}},
                                           RowCase{115, {75, 0, 10}, {10, 90, 95}},
                                           RowCase{50, {50, 0, 0}, {10, 65, 70}}));

TEST_F(UiFixture, NestedGroupReportsItsChildrenToItsParent) {
    Node* column = Box(canvasNode, "Column", {500, 500}, {400, 1000});
    auto* outer = column->AddComponent<LayoutGroup>();
    outer->childForceExpandHeight = false;
    Node* panel = column->CreateChild("Panel");
    // The panel has no LayoutElement, so its height can come only from this group: the button's 80
    // plus 10 of padding above and below makes 100. That leaves 900 of the column's 1000 for Rest.
    auto* inner = panel->AddComponent<LayoutGroup>();
    inner->axis = LayoutGroup::Axis::Horizontal;
    inner->paddingTop = inner->paddingBottom = 10;
    inner->childForceExpandHeight = false;
    Node* button = panel->CreateChild("Button");
    Element(button, 80, -1, -1, 1);
    Node* rest = column->CreateChild("Rest");
    Element(rest, -1, -1, 1, 1);
    engine.Tick(kFrame);
    ExpectWorldRect(panel, {300, 900, 400, 100});
    ExpectWorldRect(button, {300, 910, 400, 80});
    ExpectWorldRect(rest, {300, 0, 400, 900});
}

}  // namespace
}  // namespace engine::test
