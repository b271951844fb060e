// The pictures the build generates: every file the game loads exists at its size, and the
// card faces stand in picture-index order (suits clubs, diamonds, spades, hearts; within a
// suit 2 ... 10, A, J, K, Q).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/gfx/Canvas.h"

namespace {

const std::filesystem::path CONTENT = FREECELL_GENERATED_CONTENT_DIR;
const std::vector<std::string> DESIGNS = {"classic", "large", "fourcolour", "midnight", "minimal", "vintage"};

gfx::Canvas Load(const std::string& relative) {
    return gfx::Canvas::Adopt(IMG_Load((CONTENT / relative).string().c_str()));
}

std::string FaceFile(const std::string& design, int index) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.png", index);
    return "cards/" + design + "/" + name;
}

float Luminance(gfx::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

float Distance(gfx::Color a, gfx::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The strip of a card that a covering card leaves visible in a column: the top 40 of its 188
// design units, less a little for the covering card's edge.
constexpr int VISIBLE_STRIP = 76;

// The ink of the index: the opaque pixel of the visible strip that stands out most from the
// face's own colour.
gfx::Color IndexInk(const gfx::Canvas& face) {
    const gfx::Color paper = face.Pixel(134, 8);
    gfx::Color ink = paper;
    for (int y = 0; y < VISIBLE_STRIP; ++y)
        for (int x = 0; x < face.Width(); ++x)
            if (const gfx::Color c = face.Pixel(x, y); c.a > 0.99f && Distance(c, paper) > Distance(ink, paper)) ink = c;
    return ink;
}

// Pixels of the visible strip that differ clearly between two faces, above `bottom`.
int StripDifference(const gfx::Canvas& a, const gfx::Canvas& b, int bottom) {
    int differing = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (Distance(a.Pixel(x, y), b.Pixel(x, y)) > 0.6f) ++differing;
    return differing;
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
        {"backgrounds/slate.png", 576, 1024}, {"backgrounds/night.png", 576, 1024},
        {"backgrounds/marble.png", 576, 1024}, {"backgrounds/leather.png", 576, 1024},
        {"ui/slot.png", 268, 376},            {"ui/slot_freecell.png", 268, 376},
        {"ui/slot_foundation.png", 268, 376}, {"ui/highlight.png", 300, 408},
        {"ui/button.png", 128, 128},          {"ui/panel.png", 256, 256},
        {"ui/white.png", 8, 8},               {"ui/icon_undo.png", 128, 128},
        {"ui/icon_hint.png", 128, 128},       {"ui/icon_menu.png", 128, 128},
        {"ui/icon_autocomplete.png", 128, 128}, {"ui/icon_check.png", 128, 128},
        {"ui/icon_gold.png", 128, 128}};
    for (const std::string& design : DESIGNS) {
        for (int i = 0; i < 52; ++i) expected.push_back({FaceFile(design, i), 268, 376});
        expected.push_back({"cards/" + design + "/back.png", 268, 376});
        expected.push_back({"cards/" + design + "/design.png", 462, 430});
        expected.push_back({"cards/" + design + "/fan.png", 977, 463});
    }
    for (const Expected& picture : expected) {
        SCOPED_TRACE(picture.file);
        const gfx::Canvas loaded = Load(picture.file);
        EXPECT_EQ(loaded.Width(), picture.width);
        EXPECT_EQ(loaded.Height(), picture.height);
    }
}

// Columns are built in alternating colours: in every design a red suit's index reads
// differently from a black suit's.
TEST(GeneratedPictures, RedAndBlackSuitsShowDifferentInk) {
    for (const std::string& design : DESIGNS) {
        for (int base = 0; base < 13; ++base) {
            SCOPED_TRACE(FaceFile(design, base));
            gfx::Color ink[4];
            for (int suit = 0; suit < 4; ++suit) ink[suit] = IndexInk(Load(FaceFile(design, base + suit * 13)));
            for (int red : {1, 3})
                for (int black : {0, 2}) EXPECT_GT(Distance(ink[red], ink[black]), 0.5f) << red << " vs " << black;
        }
    }
}

// A covered card shows only its top strip: the suit must be told there, not only the rank
// (clubs from spades, diamonds from hearts, which share a colour), and well clear of the
// covering card's edge, where a suit half hidden reads as the wrong one.
constexpr int CLEAR_OF_THE_EDGE = 64;

TEST(GeneratedPictures, VisibleStripTellsEverySuitApart) {
    for (const std::string& design : DESIGNS) {
        for (int base = 0; base < 13; ++base) {
            SCOPED_TRACE(FaceFile(design, base));
            for (auto [a, b] : {std::pair{0, 2}, std::pair{1, 3}}) {
                const int differing = StripDifference(Load(FaceFile(design, base + a * 13)),
                                                      Load(FaceFile(design, base + b * 13)), CLEAR_OF_THE_EDGE);
                EXPECT_GT(differing, 150) << "suits " << a << " and " << b;
            }
        }
    }
}

// The shop's preview of a design shows what sets it apart: the four-colour design's green
// clubs and blue diamonds, which no other design has.
TEST(GeneratedPictures, TheFourColourPreviewShowsItsGreenClubsAndBlueDiamonds) {
    const gfx::Color green = gfx::Color::Hex(0x14803a), blue = gfx::Color::Hex(0x1d5fc4);
    auto inked = [](const gfx::Canvas& picture, gfx::Color ink) {
        int pixels = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (const gfx::Color c = picture.Pixel(x, y); c.a > 0.99f && Distance(c, ink) < 0.12f) ++pixels;
        return pixels;
    };
    const gfx::Canvas fourColour = Load("cards/fourcolour/design.png");
    EXPECT_GT(inked(fourColour, green), 300);
    EXPECT_GT(inked(fourColour, blue), 300);
    for (const std::string& design : DESIGNS) {
        if (design == "fourcolour") continue;
        const gfx::Canvas preview = Load("cards/" + design + "/design.png");
        EXPECT_LT(inked(preview, green) + inked(preview, blue), 100) << design;
    }
}

// The court figures are drawn in detail, their robes woven with a pattern or banded, not
// flat: some row of the picture below the index crosses many steps of light and dark (two
// for each lozenge or band it passes), far more than outlines and folds alone give.
TEST(GeneratedPictures, CourtFiguresWearPatternedRobes) {
    for (const std::string& design : DESIGNS) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int court = 10; court < 13; ++court) {  // J, K, Q in picture-index order
                const gfx::Canvas face = Load(FaceFile(design, suit * 13 + court));
                int most = 0;
                for (int y = VISIBLE_STRIP; y < face.Height() - 20; ++y) {
                    int steps = 0, last = 0;
                    for (int x = 20; x + 1 < face.Width() - 20; ++x) {
                        const float step = Luminance(face.Pixel(x + 1, y)) - Luminance(face.Pixel(x, y));
                        const int sign = step > 0.04f ? 1 : step < -0.04f ? -1 : 0;
                        if (sign != 0 && sign != last) ++steps, last = sign;
                    }
                    most = std::max(most, steps);
                }
                // Flat robes gave 22 to 30 steps; patterned ones 36 and more.
                EXPECT_GE(most, 34) << design << ", picture " << suit * 13 + court;
            }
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
