// Drawing only what changed over a kept texture gives the same pixels as drawing everything,
// frame after frame, and draws few items when little changes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/DifferingPixels.h"

namespace engine::test {
namespace {

// A picture that shows any shift of its sampling: every pixel a different colour.
SpritePtr Noise(int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    std::uint32_t x = 12345;
    for (auto& p : pixels) {
        x = x * 1103515245u + 12345u;
        p = (x >> 8) | 0x80000000u;
    }
    return Sprite::FromPixels("noise", w, h, std::move(pixels));
}

class WhatChangedDrawing : public RenderFixture {
protected:
    WhatChangedDrawing() {
        Node* back = Box(canvasNode, "Back", {576, 1024}, {1152, 2048});
        back->GetComponent<Image>()->SetSprite(Noise(97, 131));  // scaled by an odd factor
        for (int i = 0; i < 6; ++i) {
            cards.push_back(Box(canvasNode, "Card" + std::to_string(i), {250.0f + 90 * i, 900.0f + 70 * i}, {230, 320}));
            cards.back()->GetComponent<Image>()->SetSprite(Noise(61, 83));
        }
        Node* labelNode = Box(canvasNode, "Clock", {576, 1900}, {400, 100});
        labelNode->GetComponent<Image>()->SetColor({0, 0, 0, 0.4f});
        label = labelNode->CreateChild("Text")->AddComponent<Text>();
        label->GetNode()->StretchToParent();
        label->SetText("0:00");
        popup = canvasNode->CreateChild("Popup");
        popup->StretchToParent();
        group = popup->AddComponent<CanvasGroup>();
        Box(popup, "Dim", {576, 1024}, {1152, 2048}, {0, 0, 0, 0.5f});
        Node* list = Box(popup, "List", {576, 700}, {600, 400}, {0.2f, 0.3f, 0.8f, 1});
        list->AddComponent<RectMask>();
        row = Box(list, "Row", {300, 100}, {700, 120}, {1, 0.8f, 0.2f, 0.9f});
        popup->SetActive(false);
    }

    // Draws the frame both ways and compares every pixel.
    void DrawBothAndCompare(const std::string& step) {
        Draw();
        if (incremental.Draw(engine.Scenes())) incremental.Present();
        ASSERT_EQ(DifferingPixels(target, kept), 0) << "pixels differ after: " << step;
    }

    SurfaceRenderTarget kept{kWidth, kHeight};
    Renderer incremental{kept, FREECELL_FONT_DIR, Renderer::Redraw::WhatChanged};
    std::vector<Node*> cards;
    Text* label = nullptr;
    Node* popup = nullptr;
    CanvasGroup* group = nullptr;
    Node* row = nullptr;
};

TEST_F(WhatChangedDrawing, EveryFrameMatchesDrawingEverything) {
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing (the first frame)", [] {}},
        {"the clock's text", [&] { label->SetText("0:01"); }},
        {"the clock again", [&] { label->SetText("0:02"); }},
        {"a card below others moved", [&] { cards[1]->SetAnchoredPosition({300, 600}); }},
        {"it moved on", [&] { cards[1]->SetAnchoredPosition({320, 640}); }},
        {"a card raised to the top", [&] { cards[0]->SetAsLastSibling(); }},
        {"the top card dragged over the others", [&] { cards[0]->SetAnchoredPosition({700, 1100}); }},
        {"dragged on, turned", [&] { cards[0]->SetLocalRotation(12); }},
        {"a card tinted", [&] { cards[3]->GetComponent<Image>()->SetTint({0.6f, 0.6f, 0.6f, 1}); }},
        {"a card hidden", [&] { cards[4]->SetActive(false); }},
        {"a card destroyed", [&] { cards[5]->DestroyNow(); }},
        {"a new card", [&] { Box(canvasNode, "New", {400, 400}, {230, 320})->GetComponent<Image>()->SetSprite(Noise(40, 50)); }},
        {"a popup opened", [&] { popup->SetActive(true); group->SetAlpha(0.2f); }},
        {"the popup fading in", [&] { group->SetAlpha(0.6f); }},
        {"its list scrolled under the mask", [&] { row->SetAnchoredPosition({300, 380}); }},
        {"the clock under the popup", [&] { label->SetText("0:03"); }},
        {"the popup closed", [&] { popup->SetActive(false); }},
        {"the background changed", [&] { canvasNode->Find("Back")->GetComponent<Image>()->SetSprite(Noise(50, 70)); }},
    };
    for (const Step& step : steps) {
        step.change();
        engine.Tick(1.0f / 60);  // the destruction of the frame happens at its end
        DrawBothAndCompare(step.what);
        // A frame with nothing changed is the same frame again.
        DrawBothAndCompare(std::string(step.what) + ", then a frame with no change");
    }
}

TEST_F(WhatChangedDrawing, OnlyTheChangingItemsAreDrawnAgain) {
    DrawBothAndCompare("the first frame");
    EXPECT_EQ(incremental.LastFrame().drawnItems, incremental.LastFrame().items);

    EXPECT_FALSE(incremental.Draw(engine.Scenes())) << "nothing changed, nothing to show";
    EXPECT_EQ(incremental.LastFrame().drawnItems, 0u);

    label->SetText("0:01");  // first time: the still texture is made again without the label
    DrawBothAndCompare("the clock");
    label->SetText("0:02");
    DrawBothAndCompare("the clock again");
    EXPECT_FALSE(incremental.LastFrame().layerRebuilt);
    EXPECT_EQ(incremental.LastFrame().drawnItems, 1u) << "only the label";
    // Only the label's box is shown anew: 200 x 50 pixels of the label, and a pixel round it.
    auto changedPixels = [&] {
        const auto& changed = incremental.LastFrame().changed;
        return changed ? changed->width * changed->height : kWidth * kHeight;
    };
    EXPECT_LE(changedPixels(), 202 * 52);

    cards[5]->SetAnchoredPosition({800, 700});  // the top card: nothing lies on it
    DrawBothAndCompare("the top card");
    for (int i = 0; i < 5; ++i) {
        cards[5]->SetAnchoredPosition({800.0f + 30 * i, 700});
        DrawBothAndCompare("the top card moving");
    }
    // Where it was and where it is: 115 x 160 pixels moved 15 pixels, and a pixel round them.
    EXPECT_LE(changedPixels(), 133 * 163);
    EXPECT_FALSE(incremental.LastFrame().layerRebuilt);
    EXPECT_LE(incremental.LastFrame().drawnItems, 2u) << "only the card in flight and the label";

    // A card low in the pile moves once: the cards above it are drawn over the texture with it.
    cards[1]->SetAnchoredPosition({300, 960});
    DrawBothAndCompare("a card under the others");
    EXPECT_GE(incremental.LastFrame().drawnItems, 4u);
    // They are not needed there while only the top card moves on: soon they are in the
    // texture again.
    for (int i = 0; i < 20; ++i) {
        cards[5]->SetAnchoredPosition({800.0f + 10 * i, 600});
        DrawBothAndCompare("the top card moving on");
    }
    EXPECT_LE(incremental.LastFrame().drawnItems, 2u);
}

TEST_F(WhatChangedDrawing, ALostWindowDrawsEverything) {
    DrawBothAndCompare("the first frame");
    incremental.Invalidate();
    EXPECT_TRUE(incremental.Draw(engine.Scenes()));
    EXPECT_EQ(incremental.LastFrame().drawnItems, incremental.LastFrame().items);
}

}  // namespace
}  // namespace engine::test
