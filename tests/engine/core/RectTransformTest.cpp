// Rect transforms: anchors in the parent's rectangle, pivot, size and positions.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Node.h"

using namespace engine;
using namespace coretest;

namespace {

// The label names the table row or quantity in a failure, since the helper's own line is the same
// for each caller.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndSizeGiveTheLocalPositionAndSize) {
    // A 200 × 100 parent with its pivot at its centre: its rectangle spans (-100,-50)..(100,50).
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vec2 localPosition, size;
    };
    // The anchors pick a rectangle inside the parent, and the pivot picks the reference point in
    // it. That point plus the anchored position is the local position: for the bottom-left corner
    // (-100,-50) + (5,6) = (-95,-44). The size is the anchor span plus sizeDelta: the stretched
    // rows give 200 - 20 = 180 by 100 - 10 = 90, and the band spans the full width of 200 but no
    // height, so it ends up 200 × 30 at y = 50 - 5 = 45.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {0, 0}, {20, 10}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 6}, {-95, -44}, {20, 10}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-1, -2}, {99, 48}, {20, 10}},
        {"stretched, pivot centre", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {0, 0}, {180, 90}},
        {"stretched, pivot bottom-left", {0, 0}, {1, 1}, {0, 0}, {-20, -10}, {10, 5}, {-90, -45}, {180, 90}},
        {"horizontal band at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {0, 45}, {200, 30}},
    };
    for (const Case& c : cases) {
        // This parent is built without an engine or a scene. The local variable keeps it alive,
        // and the raw child pointer is valid for as long as it does.
        auto parent = Node::New("Parent");
        parent->SetSizeDelta({200, 100});
        Node* n = parent->CreateChild("Child");
        n->SetAnchors(c.anchorMin, c.anchorMax);
        n->SetPivot(c.pivot);
        n->SetSizeDelta(c.sizeDelta);
        n->SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(n->LocalPosition(), c.localPosition, c.name);
        ExpectNear(n->Size(), c.size, c.name);
        // The way back: the anchor reference point is fixed, so moving the local position by (3,4)
        // must move the anchored position by the same amount. In the corner row (-92,-40) gives
        // (8,10).
        n->SetLocalPosition(c.localPosition + Vec2{3, 4});
        ExpectNear(n->AnchoredPosition(), c.anchoredPosition + Vec2{3, 4}, std::string(c.name) + " set back");
    }
}

TEST(RectTransform, StretchToParentLeavesTheInsets) {
    // The edges must come out the same for each pivot, although the anchored position needed to
    // reach them differs.
    for (Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
        auto parent = Node::New("Parent");
        parent->SetSizeDelta({200, 100});
        // With the pivot in its corner the parent's rectangle starts at the origin, so the insets
        // can be read directly as world coordinates.
        parent->SetPivot({0, 0});
        Node* n = parent->CreateChild("Panel");
        n->SetPivot(pivot);
        n->StretchToParent(10, 20, 30, 40);
        // The insets are left, bottom, right and top: the right edge lies at 200 - 30 = 170 and
        // the top edge at 100 - 40 = 60.
        const Rect r = n->WorldRect();
        EXPECT_NEAR(r.x, 10, 1e-4f);
        EXPECT_NEAR(r.y, 20, 1e-4f);
        EXPECT_NEAR(r.x + r.width, 170, 1e-4f);
        EXPECT_NEAR(r.y + r.height, 60, 1e-4f);
    }
}

TEST(RectTransform, WorldPositionGoesThroughRotatedAndScaledParents) {
    Engine engine;
    Node* outer = TopLevel(engine, "Outer");
    outer->SetAnchoredPosition({100, 200});
    outer->SetLocalScale({2, 2});
    outer->SetLocalRotation(90);
    Node* inner = outer->CreateChild("Inner");
    inner->SetAnchoredPosition({10, 0});
    // Scale is applied first, then rotation, then the offset: (10,0) doubles to (20,0), a quarter
    // turn makes it (0,20), and adding (100,200) gives (100,220).
    ExpectNear(inner->Position(), {100, 220}, "10 right in a turned, doubled parent is 20 up");
    EXPECT_NEAR(inner->Rotation(), 90, 1e-4f);
    ExpectNear(inner->LossyScale(), {2, 2}, "scale");
    for (Vec2 world : {Vec2{0, 0}, Vec2{333, -7}, Vec2{1152, 2048}}) {
        // SetPosition has to undo the parent's offset, rotation and scale to find the local
        // values. Reading the position back goes through the forward path.
        inner->SetPosition(world);
        ExpectNear(inner->Position(), world, "round trip");
        ExpectNear(inner->TransformPoint(inner->InverseTransformPoint(world)), world, "point round trip");
    }
}

TEST(RectTransform, SetParentKeepsTheWorldStateOrTheLocalValues) {
    Engine engine;
    Node* from = TopLevel(engine, "From");
    // The two parents differ in position, rotation, scale and size, so a value that is copied
    // where it should be converted shows up.
    from->SetAnchoredPosition({50, 60});
    from->SetLocalRotation(30);
    Node* to = TopLevel(engine, "To");
    to->SetSizeDelta({400, 400});
    to->SetAnchoredPosition({300, 300});
    to->SetLocalScale({0.5f, 0.5f});
    to->SetLocalRotation(-45);

    for (bool worldPositionStays : {true, false}) {
        Node* n = from->CreateChild("Card");
        n->SetAnchors({0, 0}, {1, 1});  // its size depends on the parent's
        n->SetSizeDelta({20, 30});
        n->SetAnchoredPosition({7, 8});
        n->SetLocalScale({1.5f, 1.5f});
        // Read while the node is still under its first parent; these are the values the move has
        // to preserve when the world state stays.
        const Vec2 position = n->Position(), scale = n->LossyScale(), size = n->Size();
        const float rotation = n->Rotation();
        n->SetParent(to, worldPositionStays);
        EXPECT_EQ(n->Parent(), to);
        // In the second pass the first card is already there, so this also checks that a moved
        // node goes behind existing children.
        EXPECT_EQ(to->GetChild(to->ChildCount() - 1), n) << "the last child";
        if (worldPositionStays) {
            // Keeping the world state means new local values. Under a parent scaled by 0.5 the
            // local scale has to go from 1.5 to 3, and the size delta changes because the anchors
            // now span a 400 × 400 parent.
            ExpectNear(n->Position(), position, "world position");
            ExpectNear(n->LossyScale(), scale, "world scale");
            ExpectNear(n->Size(), size, "size");
            EXPECT_NEAR(n->Rotation(), rotation, 1e-3f);
        } else {
            // Here the local numbers are carried over untouched, so the card's place and size in
            // the world change with the new parent.
            ExpectNear(n->AnchoredPosition(), {7, 8}, "anchored position");
            ExpectNear(n->LocalScale(), {1.5f, 1.5f}, "local scale");
            ExpectNear(n->SizeDelta(), {20, 30}, "size delta");
        }
    }
}

TEST(RectTransform, HierarchyEditsAreCheckedAndMarkTheFrameDirty) {
    Engine engine;
    LogLines log;
    Node* a = TopLevel(engine, "A");
    Node* b = a->CreateChild("B");
    Node* c = a->CreateChild("C");
    // D is created as a child of B and then offered as B's parent. Accepting it would cut both off
    // from the tree in a loop, so the call is refused with one error and the tree stays as it was.
    b->SetParent(b->CreateChild("D"));
    EXPECT_EQ(b->Parent(), a) << "a node cannot go under its own descendant";
    EXPECT_EQ(log.errors.size(), 1u);
    // Puts C ahead of B. It also gives SetAsLastSibling below a real change to make.
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(a->Find("B/D")->Path(), "A/B/D");
    const std::function<void()> edits[] = {
        [&] { b->SetAnchoredPosition({1, 1}); }, [&] { b->SetLocalScale({2, 2}); },
        [&] { b->SetLocalRotation(5); },         [&] { b->SetSizeDelta({3, 3}); },
        [&] { b->SetActive(false); },            [&] { b->SetName("E"); },
        [&] { c->SetAsLastSibling(); },          [&] { b->SetParent(c); },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        // Cleared before each edit, so the flag can only have been set by the edit under test.
        engine.ClearDirty();
        edits[i]();
        EXPECT_TRUE(engine.IsDirty()) << "edit " << i;
    }
}
