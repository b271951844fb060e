// Which node a touch reaches: the topmost touch target in draw order.
#include <gtest/gtest.h>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class RejectLeftHalf : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screen) const override {
        return GetNode()->InverseTransformPoint(screen).x >= 0;
    }
};

// Back fills the canvas; A and later sibling B overlap; B has a child C; a passing-through
// group holds P over A; Rot is a square turned 45°; Big is scaled 2×; an overlay canvas,
// created first but sorted above, holds O.
class HitTest : public UiFixture {
protected:
    HitTest() {
        Node* overlay = engine.Scenes().ActiveScene()->Root()->CreateChild("Overlay");
        overlay->SetSiblingIndex(0);  // before the main canvas in the tree
        overlay->AddComponent<Canvas>()->sortingOrder = 10;
        Box(overlay, "O", {1000, 1900}, {100, 100});

        Node* back = Box(canvasNode, "Back", {576, 1024}, {1152, 2048});
        Box(back, "A", {200, 200}, {200, 200});
        Node* b = Box(back, "B", {300, 200}, {200, 200});
        Box(b, "C", {150, 100}, {50, 50});  // centred at (350, 200) in the canvas
        Node* group = back->CreateChild("Group");
        group->StretchToParent();
        group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        Box(group, "P", {150, 200}, {50, 50});
        Box(back, "NoTarget", {200, 600}, {100, 100})->GetComponent<Image>()->raycastTarget = false;
        Box(back, "Inactive", {400, 600}, {100, 100})->SetActive(false);
        Box(back, "Disabled", {600, 600}, {100, 100})->GetComponent<Image>()->SetEnabled(false);
        Node* label = Box(back, "Label", {800, 600}, {100, 100});
        label->GetComponent<Image>()->SetEnabled(false);
        label->AddComponent<Text>();  // labels let touches through unless asked
        Node* rot = Box(back, "Rot", {600, 1000}, {100, 100});
        rot->SetLocalRotation(45);
        Node* big = Box(back, "Big", {900, 1000}, {50, 50});
        big->SetLocalScale({2, 2});
        Box(back, "Filtered", {600, 1400}, {100, 100})->AddComponent<RejectLeftHalf>();
        Box(back, "UnderOverlay", {1000, 1900}, {100, 100});
    }
};

TEST_F(HitTest, TopmostTouchTargetInDrawOrder) {
    struct Case { Vec2 point; const char* expected; };
    const Case cases[] = {
        {{150, 200}, "A"},          // P lies here, but its group lets touches through
        {{250, 200}, "B"},          // later sibling above A
        {{350, 200}, "C"},          // child above its parent
        {{200, 600}, "Back"},       // not a touch target
        {{400, 600}, "Back"},       // inactive
        {{600, 600}, "Back"},       // disabled graphic
        {{800, 600}, "Back"},       // a text label
        {{600, 1000}, "Rot"},
        {{600, 1065}, "Rot"},       // within the turned square's top corner
        {{645, 1045}, "Back"},      // inside its bounding box, outside the square
        {{945, 1045}, "Big"},       // only inside because of the scale
        {{625, 1400}, "Filtered"},
        {{575, 1400}, "Back"},      // the filter refuses the left half
        {{1000, 1900}, "O"},        // the overlay canvas sorts above
        {{-5, 100}, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.point), c.expected) << c.point.x << ", " << c.point.y;
}

TEST_F(HitTest, DrawOrderCarriesGroupAlphaAndPassThrough) {
    canvasNode->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    canvasNode->Find("Back/Group")->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    const auto items = DrawOrder::Collect(engine.Scenes());
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().graphic->GetNode()->Name(), "Back");
    EXPECT_EQ(items.back().graphic->GetNode()->Name(), "O");
    for (const DrawItem& item : items) {
        const std::string& name = item.graphic->GetNode()->Name();
        EXPECT_FLOAT_EQ(item.groupAlpha, name == "P" ? 0.25f : name == "O" ? 1 : 0.5f) << name;
        EXPECT_EQ(item.blocksRaycasts, name != "P") << name;
        EXPECT_FLOAT_EQ(item.graphic->GroupAlpha(), item.groupAlpha) << name;
    }
}

}  // namespace
}  // namespace engine::test
