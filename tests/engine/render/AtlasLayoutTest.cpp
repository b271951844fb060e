// Packing pictures into an atlas: every picture inside it, none touching another's frame, and
// each framed by its own edge pixels.
#include <gtest/gtest.h>

#include "engine/render/AtlasLayout.h"

namespace engine::test {
namespace {

using Size = AtlasLayout::Size;
using Place = AtlasLayout::Place;

// The place with its frame.
Place Framed(const Place& p) {
    return {p.x - AtlasLayout::kFrame, p.y - AtlasLayout::kFrame, p.width + 2 * AtlasLayout::kFrame,
            p.height + 2 * AtlasLayout::kFrame};
}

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
        const auto layout = AtlasLayout::Pack(c.sizes, 0);
        ASSERT_TRUE(layout) << c.what;
        ASSERT_EQ(layout->places.size(), c.sizes.size()) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const Place& p = layout->places[i];
            EXPECT_EQ(p.width, c.sizes[i].width) << c.what << " #" << i;
            EXPECT_EQ(p.height, c.sizes[i].height) << c.what << " #" << i;
            if (p.width == 0) continue;
            const Place f = Framed(p);
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.width <= layout->width && f.y + f.height <= layout->height)
                << c.what << " #" << i << " inside the atlas";
            for (std::size_t j = 0; j < i; ++j)
                if (layout->places[j].width > 0) {
                    EXPECT_FALSE(Overlap(f, Framed(layout->places[j]))) << c.what << " #" << i << " and #" << j;
                }
        }
    }
    // Near square, so it stays within a GPU's texture limits: 52 faces fill 8 × 7 cells.
    const auto faces = AtlasLayout::Pack(std::vector<Size>(52, {67, 94}), 0);
    EXPECT_EQ(faces->width, 8 * 69);
    EXPECT_EQ(faces->height, 7 * 96);
}

TEST(AtlasLayout, AtlasesLargerThanTheTextureLimitAreRefused) {
    EXPECT_FALSE(AtlasLayout::Pack(std::vector<Size>(52, {268, 376}), 2048));
    EXPECT_FALSE(AtlasLayout::Pack({{100, 10}}, 64)) << "a picture wider than the limit";
    EXPECT_TRUE(AtlasLayout::Pack(std::vector<Size>(52, {268, 376}), 4096));
}

TEST(AtlasLayout, EachPictureIsFramedByItsOwnEdgePixels) {
    // Two 2 × 2 pictures side by side: pixels 1, 2 over 3, 4 and 5, 6 over 7, 8.
    const auto layout = AtlasLayout::Pack({{2, 2}, {2, 2}}, 0);
    ASSERT_TRUE(layout);
    std::vector<std::uint32_t> atlas(static_cast<std::size_t>(layout->width) * layout->height, 0u);
    const std::uint32_t first[] = {1, 2, 3, 4}, second[] = {5, 6, 7, 8};
    layout->Put(atlas, 0, first);
    layout->Put(atlas, 1, second);
    auto at = [&](const Place& p, int dx, int dy) { return atlas[static_cast<std::size_t>(p.y + dy) * layout->width + p.x + dx]; };
    struct Case { std::size_t picture; int dx, dy; std::uint32_t expected; };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 1, 4},                   // the picture itself
        {0, -1, 0, 1}, {0, 2, 1, 4}, {0, 1, -1, 2},   // its edges repeated
        {0, 0, 2, 3}, {0, -1, -1, 1}, {0, 2, 2, 4},   // and its corners
        {1, -1, 0, 5}, {1, 2, -1, 6}, {1, -1, 2, 7},  // the other's frame, not the first's pixels
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(layout->places[c.picture], c.dx, c.dy), c.expected)
            << "picture " << c.picture << " at " << c.dx << ", " << c.dy;
}

}  // namespace
}  // namespace engine::test
