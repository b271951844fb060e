// Labels: they appear inside their node, align and wrap there, and show their rich-text styles.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// What the drawn glyphs cover, in design units.
struct Ink {
    int pixels = 0, red = 0, white = 0;
    // The limits start inverted so that the first pixel found sets all four. With no ink at all
    // they stay that way, and Height() is hugely negative.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    float brightest = 0;
    // Measured between pixel origins, so ink on a single pixel row has height 0.
    float Height() const { return maxY - minY; }
    float CenterX() const { return (minX + maxX) / 2; }
};

class TextDrawing : public RenderFixture {
protected:
    // Ink inside a design-unit rectangle (the whole screen by default).
    Ink InkIn(Rect r = {0, 0, 1152, 2048}) const {
        Ink ink;
        // Design units become pixels here, with the upper bounds left out: {176, 1700, 800, 200}
        // reads columns 88 to 487 and rows 850 to 949. Rectangles that only touch therefore never
        // count a pixel twice.
        for (int y = static_cast<int>(r.y * kScale); y < static_cast<int>((r.y + r.height) * kScale); ++y)
            for (int x = static_cast<int>(r.x * kScale); x < static_cast<int>((r.x + r.width) * kScale); ++x) {
                const Color c = target.PixelAt(x, y);
                const float bright = std::max({c.r, c.g, c.b});
                // The strongest channel decides, so pure red counts as much as white. The faint
                // rims of glyphs are dropped, while white text faded by half, at about 0.5, still
                // counts.
                if (bright < 0.3f) continue;
                ++ink.pixels;
                ink.brightest = std::max(ink.brightest, bright);
                // Blended pixels between the two colours add to the ink but to neither tally.
                if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) ++ink.red;
                if (c.r > 0.6f && c.g > 0.6f && c.b > 0.6f) ++ink.white;
                ink.minX = std::min(ink.minX, x / kScale);
                ink.maxX = std::max(ink.maxX, x / kScale);
                ink.minY = std::min(ink.minY, y / kScale);
                ink.maxY = std::max(ink.maxY, y / kScale);
            }
        return ink;
    }
};

TEST_F(TextDrawing, LabelsAppearInsideTheirNodeAndAlignThere) {
    Label("Left", {576, 1800}, {800, 200}, "Hi", 60, TextAnchor::MiddleLeft);
    Label("Center", {576, 1400}, {800, 200}, "Hi", 60, TextAnchor::MiddleCenter);
    Label("Right", {576, 1000}, {800, 200}, "Hi", 60, TextAnchor::MiddleRight);
    Label("Upper", {576, 500}, {800, 400}, "Hi", 60, TextAnchor::UpperCenter);
    Draw();

    // Each rectangle is its label's node: the centre less half the size, as 576 - 400 = 176 and
    // 1800 - 100 = 1700.
    const Ink left = InkIn({176, 1700, 800, 200}), center = InkIn({176, 1300, 800, 200}),
              right = InkIn({176, 900, 800, 200}), upper = InkIn({176, 300, 800, 400});
    EXPECT_GT(left.pixels, 100);
    // The four rectangles don't overlap, so their sum equals the whole screen's ink only if
    // nothing was drawn outside them.
    EXPECT_EQ(InkIn().pixels, left.pixels + center.pixels + right.pixels + upper.pixels) << "ink outside the nodes";
    EXPECT_LT(left.minX, 176 + 20) << "left aligned";
    EXPECT_NEAR(center.CenterX(), 576, 20) << "centred";
    EXPECT_GT(right.maxX, 976 - 20) << "right aligned";
    // y grows upwards: this node spans 300 to 700, with its middle at 500.
    EXPECT_GT(upper.maxY, 700 - 40) << "at the top";
    EXPECT_GT(upper.minY, 500) << "upper half only";
}

TEST_F(TextDrawing, LongTextWrapsAtTheNodeWidth) {
    const std::string words = "one two three four five six";
    Label("Narrow", {300, 1000}, {400, 1200}, words);
    Label("Wide", {576, 1900}, {1100, 200}, words);
    Draw();

    const Ink narrow = InkIn({100, 400, 400, 1200}), wide = InkIn({26, 1800, 1100, 200});
    EXPECT_GT(narrow.Height(), 2.5f * wide.Height()) << "three lines";
    EXPECT_LE(narrow.maxX - narrow.minX, 400) << "within the width";
    EXPECT_LT(wide.Height(), 70) << "one line of 60-unit text";
}

TEST_F(TextDrawing, RichTextRunsKeepTheirStyles) {
    Label("Coloured", {576, 1800}, {1000, 200}, "<color=#ff0000ff>RED</color> WHITE");
    Label("Regular", {576, 1400}, {1000, 200}, "mmmm");
    Label("Bold", {576, 1000}, {1000, 200}, "<b>mmmm</b>");
    Label("Small", {576, 600}, {1000, 300}, "A", 40);
    Label("Sized", {576, 200}, {1000, 300}, "<size=120>A</size>", 40);
    Draw();

    const Ink coloured = InkIn({76, 1700, 1000, 200});
    EXPECT_GT(coloured.red, 50);
    EXPECT_GT(coloured.white, 50);
    // Both labels hold the same letters at the same size, so the extra ink has to come from the
    // weight.
    EXPECT_GT(InkIn({76, 900, 1000, 200}).pixels, InkIn({76, 1300, 1000, 200}).pixels * 1.15) << "bold is heavier";
    // 120 against 40 is three times the height; 2.5 leaves room for pixel rounding.
    EXPECT_GT(InkIn({76, 50, 1000, 300}).Height(), InkIn({76, 450, 1000, 300}).Height() * 2.5) << "size tag";
}

TEST_F(TextDrawing, LabelsAreReusedAndLetGo) {
    Text* label = Label("Score", {576, 1000}, {600, 200}, "Score: 10");
    Node* group = label->GetNode();
    auto* fade = group->AddComponent<CanvasGroup>();
    Draw();
    const float fullBrightness = InkIn().brightest;
    fade->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(renderer.CachedLabels(), 1u) << "a fade draws the same label";
    // Over the black background, half alpha halves the brightness.
    EXPECT_NEAR(InkIn().brightest, fullBrightness * 0.5f, 0.05f);

    label->SetText("Score: 20");
    Draw();
    // The label for the old text is still cached beside the new one.
    EXPECT_EQ(renderer.CachedLabels(), 2u);
    // The old text goes undrawn in each of these frames, one more than kKeepFrames.
    for (int i = 0; i < TextLabels::kKeepFrames + 1; ++i) Draw();
    EXPECT_EQ(renderer.CachedLabels(), 1u) << "the old score is let go";
}

}  // namespace
}  // namespace engine::test
