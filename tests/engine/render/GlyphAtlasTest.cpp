// The glyph atlas behind labels: text drawn from it matches SDL_ttf drawing the whole line,
// glyphs are shared between labels, and sizes no longer drawn are let go.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Alpha (or brightness of white on black) cropped to its ink, rows from the top.
struct Coverage {
    int left = 0, top = 0;  // where the ink starts in what was cropped
    int width = 0, height = 0;
    std::vector<int> values;
};

Coverage Crop(int w, int h, const std::vector<int>& values) {
    int left = w, right = 0, top = h, bottom = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (values[static_cast<std::size_t>(y) * w + x] > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    Coverage out;
    if (right <= left) return out;
    out.left = left;
    out.top = top;
    out.width = right - left;
    out.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) out.values.push_back(values[static_cast<std::size_t>(y) * w + x]);
    return out;
}

class GlyphAtlasTest : public RenderFixture {
protected:
    static constexpr Vec2 kLabelSize{1100, 200};
    Coverage Drawn() const {
        std::vector<int> values(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                values[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x] =
                    static_cast<int>(target.PixelAt(x, y).r * 255 + 0.5f);
        return Crop(kWidth, kHeight, values);
    }
    // SDL_ttf's drawing of the whole line; `lineSkip` gets the face's line height.
    static Coverage Reference(const std::string& text, int pixelSize, bool bold, int* lineSkip = nullptr) {
        TTF_Init();
        const std::string path = std::string(FREECELL_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (lineSkip) *lineSkip = TTF_FontLineSkip(font);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        std::vector<int> values(static_cast<std::size_t>(surface->w) * surface->h);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                values[static_cast<std::size_t>(y) * surface->w + x] =
                    static_cast<int>(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24);
        Coverage out = Crop(surface->w, surface->h, values);
        SDL_FreeSurface(surface);
        SDL_FreeSurface(drawn);
        TTF_CloseFont(font);
        TTF_Quit();
        return out;
    }
};

TEST_F(GlyphAtlasTest, TextLooksAsSdlTtfDrawsTheWholeLine) {
    struct Case {
        const char* text;
        int fontSize;  // design units, two to a pixel
        bool bold;
    };
    // Pairs a kerning table would move, a bearing left of the pen and accents above the
    // ascent (both move the whole line), Cyrillic, characters the face lacks (its box).
    const Case cases[] = {
        {"AVATAR Favor To", 60, false}, {"Farbe: Fastest", 60, true}, {"Ŷes", 160, false}, {"Ấn", 160, true},
        {"¿Jugarla? Ångström", 60, false}, {"Поздравляем! Ёжик", 60, true}, {"x中文y", 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A left-aligned line in a node 1100 units wide centred on the screen: its box starts
        // 13 pixels in, half a line above the middle.
        Text* label = Label("Label", {576, 1024}, kLabelSize, c.text, c.fontSize, TextAnchor::MiddleLeft, c.bold);
        Draw();
        int lineSkip = 0;
        const Coverage drawn = Drawn(), expected = Reference(c.text, c.fontSize / 2, c.bold, &lineSkip);
        ASSERT_EQ(drawn.width, expected.width);
        ASSERT_EQ(drawn.height, expected.height);
        EXPECT_NEAR(drawn.left, 13 + expected.left, 0.5);
        EXPECT_NEAR(drawn.top, kHeight / 2 - lineSkip / 2.0 + expected.top, 1) << "baseline";
        int off = 0;
        for (std::size_t i = 0; i < drawn.values.size(); ++i) off += std::abs(drawn.values[i] - expected.values[i]) > 40;
        EXPECT_LE(off, 4) << "pixels unlike the whole line's";
        label->GetNode()->SetActive(false);
    }
}

TEST_F(GlyphAtlasTest, LabelsShareTheGlyphsOfASize) {
    Label("Label", {576, 1500}, kLabelSize, "Hello");
    Label("Label", {576, 1000}, kLabelSize, "Help");
    Label("Label", {576, 500}, kLabelSize, "Hello", 60, TextAnchor::MiddleCenter, true);
    Draw();
    const GlyphAtlas& glyphs = renderer.Glyphs();
    EXPECT_EQ(glyphs.Sizes(), 2u);
    EXPECT_EQ(glyphs.Glyphs(), 5u + 4u) << "H e l o p regular, H e l o bold";
    EXPECT_EQ(glyphs.Pages(), 1u);
}

TEST_F(GlyphAtlasTest, SizesNoLongerDrawnAreLetGoAndTheirRoomReused) {
    Text* label = Label("Label", {576, 1024}, kLabelSize, "Zoom in, zoom out");
    Node* node = label->GetNode();
    // A popup zooming: a new pixel size every frame, three times over.
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 40; ++step) {
            const float scale = 0.5f + 0.05f * static_cast<float>(step);
            node->SetLocalScale({scale, scale});
            Draw();
        }
    }
    EXPECT_LE(renderer.Glyphs().Sizes(), static_cast<std::size_t>(GlyphAtlas::kKeepFrames) + 1);
    const std::size_t pagesWhileZooming = renderer.Glyphs().Pages();

    node->SetLocalScale({1, 1});
    for (int i = 0; i <= GlyphAtlas::kKeepFrames + 1; ++i) Draw();
    EXPECT_EQ(renderer.Glyphs().Sizes(), 1u) << "only the size still drawn";
    EXPECT_EQ(renderer.Glyphs().Pages(), 1u);

    // The room let go serves the sizes that come back, and what they draw there is right.
    for (int step = 39; step >= 0; --step) {
        const float scale = 0.5f + 0.05f * static_cast<float>(step);
        node->SetLocalScale({scale, scale});
        Draw();
    }
    EXPECT_LE(renderer.Glyphs().Pages(), pagesWhileZooming);
    const Coverage drawn = Drawn(), expected = Reference("Zoom in, zoom out", 15, false);
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    for (std::size_t i = 0; i < drawn.values.size(); ++i) ASSERT_NEAR(drawn.values[i], expected.values[i], 40) << i;
}

}  // namespace
}  // namespace engine::test
