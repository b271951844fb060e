// Pictures land where their nodes are: colour, tint, opacity groups, draw order, rotation,
// nine-slice borders.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// w × h pixels: left half `left`, right half `right`.
SpritePtr TwoColourSprite(int w, int h, std::uint32_t left, std::uint32_t right) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = x < w / 2 ? left : right;
    return Sprite::FromPixels("two colours", w, h, std::move(pixels));
}

using ImageDrawing = RenderFixture;

TEST_F(ImageDrawing, ColourTintSpriteAndOpacityGroups) {
    Box(canvasNode, "Red", {200, 200}, {200, 200}, kRed);
    Node* tinted = Box(canvasNode, "Tinted", {600, 200}, {200, 200});
    tinted->GetComponent<Image>()->SetTint({0.5f, 0.5f, 0.5f, 1});
    // Bytes R, G, B, A: blue on the left, green on the right, stretched over 400 × 200.
    Node* pictured = Box(canvasNode, "Pictured", {400, 600}, {400, 200});
    pictured->GetComponent<Image>()->SetSprite(TwoColourSprite(4, 2, 0xFFFF0000u, 0xFF00FF00u));
    Node* group = canvasNode->CreateChild("Group");
    group->StretchToParent();
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(group, "HalfSeen", {200, 1000}, {200, 200});
    Box(canvasNode, "Clear", {600, 1000}, {200, 200}, {1, 1, 1, 0});
    Draw();

    struct Case { const char* where; Vec2 point; Color expected; };
    const Case cases[] = {
        {"inside the red box", {200, 200}, kRed},
        {"near its edge", {295, 105}, kRed},
        {"just outside it", {310, 200}, kBlack},
        {"tinted by half", {600, 200}, {0.5f, 0.5f, 0.5f}},
        {"sprite's left half", {250, 600}, kBlue},
        {"sprite's right half", {550, 600}, kGreen},
        {"under a half-opaque group", {200, 1000}, {0.5f, 0.5f, 0.5f}},
        {"a clear colour", {600, 1000}, kBlack},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(At(c.point), c.expected)) << c.where;
}

TEST_F(ImageDrawing, DrawOrderAndWhatIsLeftOut) {
    // An overlay canvas earlier in the tree but sorted above the main one.
    Node* overlay = engine.Scenes().ActiveScene()->Root()->CreateChild("Overlay");
    overlay->SetSiblingIndex(0);
    overlay->AddComponent<Canvas>()->sortingOrder = 10;
    Box(overlay, "OverlayBox", {900, 1800}, {100, 100}, kGreen);

    Node* back = Box(canvasNode, "Back", {576, 1024}, {1152, 2048}, kBlue);
    Box(back, "A", {200, 200}, {200, 200}, kRed);
    Box(back, "B", {300, 200}, {200, 200}, kGreen);                  // later sibling over A
    Node* parent = Box(back, "Parent", {700, 200}, {200, 200}, kRed);
    Box(parent, "Child", {100, 100}, {100, 100}, kGreen);            // child over its parent
    Box(back, "UnderOverlay", {900, 1800}, {100, 100}, kRed);
    Box(back, "Inactive", {200, 800}, {200, 200}, kRed)->SetActive(false);
    Box(back, "Disabled", {600, 800}, {200, 200}, kRed)->GetComponent<Image>()->SetEnabled(false);
    Draw();

    struct Case { const char* where; Vec2 point; Color expected; };
    const Case cases[] = {
        {"A alone", {130, 200}, kRed},
        {"A under B", {250, 200}, kGreen},
        {"parent alone", {630, 130}, kRed},
        {"child over parent", {700, 200}, kGreen},
        {"overlay canvas on top", {900, 1800}, kGreen},
        {"inactive node", {200, 800}, kBlue},
        {"disabled image", {600, 800}, kBlue},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(At(c.point), c.expected)) << c.where;
}

TEST_F(ImageDrawing, RotationAndScaleGoThroughTheWorldTransform) {
    // A 400 × 40 bar turned a quarter turn stands upright; a 100 × 100 square scaled 2× covers 200 × 200.
    Box(canvasNode, "Bar", {300, 1000}, {400, 40}, kRed)->SetLocalRotation(90);
    Box(canvasNode, "Big", {800, 1000}, {100, 100}, kGreen)->SetLocalScale({2, 2});
    Draw();

    struct Case { const char* where; Vec2 point; Color expected; };
    const Case cases[] = {
        {"bar's centre", {300, 1000}, kRed},
        {"above the centre, along the turned bar", {300, 1170}, kRed},
        {"beside the centre, where the bar lay", {450, 1000}, kBlack},
        {"inside the scaled square's grown part", {890, 1090}, kGreen},
        {"outside it", {800, 1120}, kBlack},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(At(c.point), c.expected)) << c.where;
}

TEST_F(ImageDrawing, SlicedImagesKeepTheirBorders) {
    // 60 × 60 pixels: a red frame 20 pixels wide around a white middle.
    std::vector<std::uint32_t> pixels(60 * 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            pixels[y * 60 + x] = (x < 20 || x >= 40 || y < 20 || y >= 40) ? 0xFF0000FFu : 0xFFFFFFFFu;
    const SpritePtr frame = Sprite::FromPixels("frame", 60, 60, std::move(pixels), {20, 20, 20, 20});

    Node* sliced = Box(canvasNode, "Sliced", {300, 1000}, {400, 400});
    sliced->GetComponent<Image>()->SetSprite(frame);
    sliced->GetComponent<Image>()->type = Image::Type::Sliced;
    Node* stretched = Box(canvasNode, "Stretched", {800, 1000}, {400, 400});
    stretched->GetComponent<Image>()->SetSprite(frame);
    Draw();

    // 40 design units in from the left edge: past the 20-unit border when sliced, still within
    // the border stretched to a third of the width when not.
    EXPECT_TRUE(Near(At({110, 1000}), kRed)) << "sliced border";
    EXPECT_TRUE(Near(At({140, 1000}), Color::White())) << "sliced middle";
    EXPECT_TRUE(Near(At({640, 1000}), kRed)) << "stretched border";
    EXPECT_TRUE(Near(At({800, 1000}), Color::White())) << "stretched middle";
}

// Pieces of a nine-slice picture meet on whole pixels at any scale and position: a uniform
// half-clear picture over black shows one grey, with no dark line where a piece stops short of
// its neighbour and no light one where two overlap.
TEST_F(ImageDrawing, SlicedImagesShowNoSeamsAtOddScales) {
    const SpritePtr plain = Sprite::FromPixels("plain", 9, 9, std::vector<std::uint32_t>(81, 0x80FFFFFFu), {4, 4, 4, 4});
    const float scales[] = {0.37f, 0.61f, 0.83f, 1.13f, 1.71f, 2.29f};
    std::vector<Node*> boxes;
    for (std::size_t i = 0; i < std::size(scales); ++i) {
        Node* scaled = canvasNode->CreateChild("Scaled");
        scaled->SetAnchors({0, 0}, {0, 0});
        scaled->SetAnchoredPosition({17.3f + 7.1f * static_cast<float>(i), 60.7f + 330.9f * static_cast<float>(i)});
        scaled->SetLocalScale({scales[i], scales[i]});
        Node* box = Box(scaled, "Sliced", {211.7f / scales[i], 77.9f / scales[i]}, {401.3f / scales[i], 131.9f / scales[i]});
        box->GetComponent<Image>()->SetSprite(plain);
        box->GetComponent<Image>()->type = Image::Type::Sliced;
        boxes.push_back(box);
    }
    Draw();

    const Color grey{0.5f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect r = boxes[i]->WorldRect();
        int seams = 0;
        for (int y = static_cast<int>(std::ceil(r.y)) + 1; y < static_cast<int>(std::floor(r.y + r.height)) - 1; ++y)
            for (int x = static_cast<int>(std::ceil(r.x)) + 1; x < static_cast<int>(std::floor(r.x + r.width)) - 1; ++x)
                if (!Near(target.PixelAt(x, y), grey)) ++seams;
        EXPECT_EQ(seams, 0) << "at scale " << scales[i];
    }
}

// A picture without a transparent pixel is copied over what lies under it, not blended: it
// must still blend when it fades, and a picture with any transparency always blends.
TEST_F(ImageDrawing, OpaquePicturesCoverAndStillFade) {
    Box(canvasNode, "Under", {576, 1024}, {1152, 2048}, kRed);
    const SpritePtr opaqueBlue = TwoColourSprite(4, 4, 0xFFFF0000u, 0xFFFF0000u);
    Box(canvasNode, "Covering", {300, 300}, {200, 200})->GetComponent<Image>()->SetSprite(opaqueBlue);
    Node* fading = Box(canvasNode, "Fading", {700, 300}, {200, 200});
    fading->GetComponent<Image>()->SetSprite(opaqueBlue);
    fading->GetComponent<Image>()->SetTint({1, 1, 1, 0.5f});
    Box(canvasNode, "HalfClear", {300, 800}, {200, 200})->GetComponent<Image>()->SetSprite(
        TwoColourSprite(4, 4, 0x80FF0000u, 0xFFFF0000u));
    Draw();

    EXPECT_TRUE(Near(At({300, 300}), kBlue)) << "opaque at full alpha";
    EXPECT_TRUE(Near(At({700, 300}), {0.5f, 0, 0.5f})) << "opaque, faded by half";
    EXPECT_TRUE(Near(At({240, 800}), {0.5f, 0, 0.5f})) << "half-transparent half of a picture";
    EXPECT_TRUE(Near(At({360, 800}), kBlue)) << "its opaque half";
}

TEST_F(ImageDrawing, TexturesLiveAsLongAsTheirSprites) {
    Node* box = Box(canvasNode, "Pictured", {300, 300}, {100, 100});
    box->GetComponent<Image>()->SetSprite(TwoColourSprite(2, 2, 0xFFFFFFFFu, 0xFFFFFFFFu));
    Draw();
    Draw();
    EXPECT_EQ(renderer.CachedSprites(), 1u);
    box->GetComponent<Image>()->SetSprite(nullptr);
    Draw();
    EXPECT_EQ(renderer.CachedSprites(), 0u);
}

TEST_F(ImageDrawing, AtlasPicturesShowTheirOwnRectangleOfOneTexture) {
    // Neighbours in the atlas in colours that would show if drawing reached past a picture's edge.
    SpriteAtlasPtr atlas = SpriteAtlas::Make("colours", {TwoColourSprite(8, 8, 0xFF0000FFu, 0xFF0000FFu),
                                                               TwoColourSprite(8, 8, 0xFF00FF00u, 0xFF00FF00u),
                                                               TwoColourSprite(8, 8, 0xFFFF0000u, 0xFFFF0000u)});
    struct Case { const char* how; std::size_t member; Vec2 center; float rotation; Color expected; };
    const Case cases[] = {
        {"upright", 0, {200, 300}, 0, kRed},
        {"upright, between two neighbours", 1, {600, 300}, 0, kGreen},
        {"turned, drawn through triangles", 2, {400, 900}, 30, kBlue},
    };
    for (const Case& c : cases) {
        Node* box = Box(canvasNode, c.how, c.center, {200, 200});
        box->SetLocalRotation(c.rotation);
        box->GetComponent<Image>()->SetSprite(atlas->Member(c.member));
    }
    Draw();
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(At(c.center), c.expected)) << c.how;
        // Just inside each edge of an upright picture, where filtering meets its frame.
        if (c.rotation != 0) continue;
        for (Vec2 edge : {Vec2{-98, 0}, Vec2{98, 0}, Vec2{0, -98}, Vec2{0, 98}}) {
            EXPECT_TRUE(Near(At(c.center + edge), c.expected)) << c.how << " at " << edge.x << ", " << edge.y;
        }
    }
    EXPECT_EQ(renderer.CachedSprites(), 1u) << "one texture for the atlas";

    for (const Case& c : cases) canvasNode->Find(c.how)->GetComponent<Image>()->SetSprite(nullptr);
    atlas.reset();
    Draw();
    EXPECT_EQ(renderer.CachedSprites(), 0u) << "the atlas let go with its last picture";
}

}  // namespace
}  // namespace engine::test
