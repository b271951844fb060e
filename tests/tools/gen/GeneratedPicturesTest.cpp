// The pictures the build generates: every file the game loads exists at its size, and the
// card faces stand in picture-index order (suits clubs, diamonds, spades, hearts; within a
// suit 2 ... 10, A, J, K, Q).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/gfx/Canvas.h"

namespace {

const std::filesystem::path CONTENT = FREECELL_GENERATED_CONTENT_DIR;
const std::vector<std::string> DESIGNS = {"classic", "modern"};

gfx::Canvas Load(const std::string& relative) {
    return gfx::Canvas::Adopt(IMG_Load((CONTENT / relative).string().c_str()));
}

std::string FaceFile(const std::string& design, int index) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.png", index);
    return "cards/" + design + "/" + name;
}

float Luminance(gfx::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The most strongly inked pixel of the top-left corner, where the rank is printed.
gfx::Color CornerInk(const gfx::Canvas& face) {
    gfx::Color ink = gfx::WHITE;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            if (const gfx::Color c = face.Pixel(x, y); c.a > 0.99f && Luminance(c) < Luminance(ink)) ink = c;
    return ink;
}

struct Expected {
    std::string file;
    int width;
    int height;
};

TEST(GeneratedPictures, EveryPictureExistsAtItsSize) {
    std::vector<Expected> expected = {
        {"backgrounds/green.png", 576, 1024}, {"backgrounds/blue.png", 576, 1024},
        {"backgrounds/red.png", 576, 1024},   {"backgrounds/wood.png", 576, 1024},
        {"ui/slot.png", 268, 376},            {"ui/slot_freecell.png", 268, 376},
        {"ui/slot_foundation.png", 268, 376}, {"ui/highlight.png", 300, 408},
        {"ui/button.png", 128, 128},          {"ui/panel.png", 256, 256},
        {"ui/white.png", 8, 8},               {"ui/icon_undo.png", 128, 128},
        {"ui/icon_hint.png", 128, 128},       {"ui/icon_menu.png", 128, 128},
        {"ui/icon_autocomplete.png", 128, 128}};
    for (const std::string& design : DESIGNS) {
        for (int i = 0; i < 52; ++i) expected.push_back({FaceFile(design, i), 268, 376});
        expected.push_back({"cards/" + design + "/back.png", 268, 376});
    }
    for (const Expected& picture : expected) {
        SCOPED_TRACE(picture.file);
        const gfx::Canvas loaded = Load(picture.file);
        EXPECT_EQ(loaded.Width(), picture.width);
        EXPECT_EQ(loaded.Height(), picture.height);
    }
}

TEST(GeneratedPictures, CornerIndexIsRedForDiamondsAndHeartsOnly) {
    for (const std::string& design : DESIGNS) {
        for (int i = 0; i < 52; ++i) {
            SCOPED_TRACE(FaceFile(design, i));
            const int suit = i / 13;
            const gfx::Color ink = CornerInk(Load(FaceFile(design, i)));
            const bool red = ink.r - ink.g > 0.4f;
            const bool black = ink.r < 0.25f && ink.g < 0.25f;
            EXPECT_TRUE(suit == 1 || suit == 3 ? red : black);
        }
    }
}

TEST(GeneratedPictures, CardCornersAreTransparent) {
    for (const std::string& design : DESIGNS) {
        SCOPED_TRACE(design);
        const gfx::Canvas face = Load(FaceFile(design, 0));
        EXPECT_EQ(face.Pixel(0, 0).a, 0.0f);
        EXPECT_EQ(face.Pixel(267, 375).a, 0.0f);
        EXPECT_EQ(face.Pixel(134, 2).a, 1.0f);
    }
}

// Of the classic faces, only the Ace carries one large pip over the card's centre.
TEST(GeneratedPictures, ClassicPictureNineIsTheAceOfClubs) {
    const gfx::Color aceCentre = Load(FaceFile("classic", 9)).Pixel(134, 188);
    EXPECT_LT(Luminance(aceCentre), 0.2f);
    EXPECT_LT(aceCentre.r - aceCentre.g, 0.1f) << "a club is black";
    EXPECT_GT(Luminance(Load(FaceFile("classic", 0)).Pixel(134, 188)), 0.95f) << "the two of clubs is blank there";
    const gfx::Color diamondAce = Load(FaceFile("classic", 9 + 13)).Pixel(134, 188);
    EXPECT_GT(diamondAce.r - diamondAce.g, 0.4f) << "picture 22 is the red Ace of diamonds";
}

}  // namespace
