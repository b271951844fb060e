#pragma once
// A loaded screen with a root canvas on a 576 × 1024 in-memory picture, so design units are
// half a pixel. Each test's picture is kept under the build tree's artifacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::test {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 576, kHeight = 1024;
    static constexpr float kScale = 0.5f;  // pixels per design unit

    RenderFixture() {
        Canvas::SetScreenSize({kWidth, kHeight});
        engine.Scenes().Register("Test", [](Scene&) {});
        engine.Scenes().LoadScene("Test");
        engine.Scenes().ProcessPendingLoad();
        canvasNode = engine.Scenes().ActiveScene()->Root()->CreateChild("Canvas");
        canvasNode->AddComponent<Canvas>();
    }
    ~RenderFixture() override { Canvas::SetScreenSize(Canvas::kDesignResolution); }

    void TearDown() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::create_directories(RENDER_ARTIFACT_DIR);
        target.SavePng(std::string(RENDER_ARTIFACT_DIR) + "/" + info->test_suite_name() + "." + info->name() + ".png");
    }

    // A picture centred at `center` (design units from the parent's bottom-left corner).
    static Node* Box(Node* parent, const std::string& name, Vec2 center, Vec2 size, Color color = Color::White()) {
        Node* node = parent->CreateChild(name);
        node->SetAnchors({0, 0}, {0, 0});
        node->SetSizeDelta(size);
        node->SetAnchoredPosition(center);
        node->AddComponent<Image>()->SetColor(color);
        return node;
    }

    // A label in a node of `size` centred at `center`, on the canvas.
    Text* Label(const std::string& name, Vec2 center, Vec2 size, const std::string& text, int fontSize = 60,
                TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
        Node* node = canvasNode->CreateChild(name);
        node->SetAnchors({0, 0}, {0, 0});
        node->SetSizeDelta(size);
        node->SetAnchoredPosition(center);
        Text* label = node->AddComponent<Text>();
        label->fontSize = fontSize;
        label->bold = bold;
        label->alignment = alignment;
        label->SetText(text);
        return label;
    }

    void Draw() {
        renderer.Draw(engine.Scenes());
        renderer.Present();
    }
    // The pixel under a design point.
    Color At(Vec2 design) const {
        return target.PixelAt(static_cast<int>(design.x * kScale), static_cast<int>(design.y * kScale));
    }

    Engine engine;
    SurfaceRenderTarget target{kWidth, kHeight};
    Renderer renderer{target, FREECELL_FONT_DIR};
    Node* canvasNode = nullptr;
};

// Colours compared channel by channel within 3 % (filtering and 8-bit rounding).
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.03f) {
    const float d[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
    for (float v : d)
        if (v > tolerance || v < -tolerance)
            return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                                 << "), expected (" << expected.r << ", " << expected.g << ", "
                                                 << expected.b << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
