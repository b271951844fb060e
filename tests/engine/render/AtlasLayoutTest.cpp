// Packing pictures into an atlas: every picture inside it, none touching another's frame, and
// each framed by its own edge pixels.
#include <gtest/gtest.h>

#include "engine/render/AtlasLayout.h"

namespace engine::test {
namespace {

using Size = AtlasLayout::Size;
using Place = AtlasLayout::Place;

// Sharing an edge is not overlapping: a place at x 0 with width 5 and one at x 5 are apart, since
// 5 < 5 is false.
bool Overlap(const Place& a, const Place& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasLayout, PicturesFitWithTheirFramesApart) {
    struct Case { const char* what; std::vector<Size> sizes; };
    const Case cases[] = {
        {"a design's faces at a quarter", std::vector<Size>(52, {67, 94})},
        {"at an eighth, the last block partial", std::vector<Size>(52, {34, 47})},
        {"mixed sizes and a missing picture", {{10, 40}, {0, 0}, {30, 5}, {1, 1}, {25, 25}}},
        {"one picture", {{5, 7}}},
    };
    for (const Case& c : cases) {
        // A limit of 0 leaves the atlas size unrestricted.
        const auto layout = AtlasLayout::Pack(c.sizes, 0);
        ASSERT_TRUE(layout) << c.what;
        // A missing picture of size 0 × 0 still gets a place, so that places and sizes keep the
        // same indices.
        ASSERT_EQ(layout->places.size(), c.sizes.size()) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const Place& p = layout->places[i];
            EXPECT_EQ(p.width, c.sizes[i].width) << c.what << " #" << i;
            EXPECT_EQ(p.height, c.sizes[i].height) << c.what << " #" << i;
            if (p.width == 0) continue;
            // The frame adds one pixel on every side. Frames are what must stay inside the atlas
            // and apart; each is compared with the earlier ones only, so every pair is checked
            // once.
            const Place f = layout->Framed(i);
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.width <= layout->width && f.y + f.height <= layout->height)
                << c.what << " #" << i << " inside the atlas";
            for (std::size_t j = 0; j < i; ++j)
                if (layout->places[j].width > 0) {
                    EXPECT_FALSE(Overlap(f, layout->Framed(j))) << c.what << " #" << i << " and #" << j;
                }
        }
    }
    // Near square, so it stays within a GPU's texture limits: 52 faces fill 8 × 7 cells.
    const auto faces = AtlasLayout::Pack(std::vector<Size>(52, {67, 94}), 0);
    // A 67 × 94 face with its frame takes a cell of 69 × 96. Eight columns by seven rows give 56
    // cells for the 52 faces, an atlas of 552 × 672.
    EXPECT_EQ(faces->width, 8 * 69);
    EXPECT_EQ(faces->height, 7 * 96);
}

TEST(AtlasLayout, AtlasesLargerThanTheTextureLimitAreRefused) {
    // Framed, these faces are 270 × 378. Within 2048 that allows 7 columns and 5 rows, only 35
    // cells for 52 faces; within 4096 it allows 15 by 10.
    EXPECT_FALSE(AtlasLayout::Pack(std::vector<Size>(52, {268, 376}), 2048));
    EXPECT_FALSE(AtlasLayout::Pack({{100, 10}}, 64)) << "a picture wider than the limit";
    EXPECT_TRUE(AtlasLayout::Pack(std::vector<Size>(52, {268, 376}), 4096));
}

TEST(AtlasLayout, EachPictureIsFramedByItsOwnEdgePixels) {
    // A 2 × 3 picture: 1, 2 over 3, 4 over 5, 6.
    const auto layout = AtlasLayout::Pack({{4, 4}, {2, 3}}, 0);
    ASSERT_TRUE(layout);
    const std::uint32_t picture[] = {1, 2, 3, 4, 5, 6};
    // Index 1 and not 0, so the picture's place is one that follows another picture. Its 2 × 3
    // pixels grow to 4 × 5, starting one pixel further left.
    const Place f = layout->Framed(1);
    EXPECT_EQ(f.x, layout->places[1].x - 1);
    EXPECT_EQ(f.width, 4);
    EXPECT_EQ(f.height, 5);
    // WithFrame returns the framed picture's 20 pixels row by row, each one taken from the nearest
    // pixel of the picture, so filtering at the edge blends in no neighbour's colour.
    const std::vector<std::uint32_t> framed = layout->WithFrame(1, picture);
    const std::vector<std::uint32_t> expected = {
        1, 1, 2, 2,  // the top row repeated, corners too
        1, 1, 2, 2,
        3, 3, 4, 4,
        5, 5, 6, 6,
        5, 5, 6, 6,  // the bottom row repeated
    };
    EXPECT_EQ(framed, expected);
}

}  // namespace
}  // namespace engine::test
