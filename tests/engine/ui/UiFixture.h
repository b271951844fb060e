#pragma once
// A headless engine with one loaded screen holding a root canvas at scale 1 (screen pixels
// equal design units), an event system, and helpers to build boxes and send pointer input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::test {

constexpr float kFrame = 1 / 60.f;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Canvas::SetScreenSize(Canvas::kDesignResolution);
        engine.Scenes().Register("Test", [](Scene&) {});
        engine.Scenes().LoadScene("Test");
        engine.Tick(kFrame);
        canvasNode = engine.Scenes().ActiveScene()->Root()->CreateChild("Canvas");
        canvas = canvasNode->AddComponent<Canvas>();
    }

    // A node with a picture whose rectangle is centred at `center` in its parent's space,
    // measured from the parent's bottom-left corner.
    static Node* Box(Node* parent, const std::string& name, Vec2 center, Vec2 size) {
        Node* node = parent->CreateChild(name);
        node->SetAnchors({0, 0}, {0, 0});
        node->SetSizeDelta(size);
        node->SetAnchoredPosition(center);
        node->AddComponent<Image>();
        return node;
    }

    std::string HitName(Vec2 p) const {
        Node* hit = events.HitTest(p);
        return hit ? hit->Name() : "none";
    }

    // Press, move along the given points (one frame each), release at the last point.
    void Gesture(Vec2 from, const std::vector<Vec2>& moves) {
        events.QueuePointerDown(from);
        engine.Tick(kFrame);
        for (Vec2 p : moves) {
            events.QueuePointerMove(p);
            engine.Tick(kFrame);
        }
        events.QueuePointerUp(moves.empty() ? from : moves.back());
        engine.Tick(kFrame);
    }

    Engine engine;
    EventSystem events{engine};
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
