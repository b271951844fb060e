// Line breaking with fixed-width metrics: every character 10 wide, lines 12 high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine::test {
namespace {

class FixedMetrics : public TextMetrics {
public:
    float Advance(const TextRun& style, std::string_view text) override {
        return static_cast<float>(text.size()) * 10 * static_cast<float>(style.size) / 10;
    }
    float Ascent(const TextRun& style) override { return 0.8f * static_cast<float>(style.size); }
    float LineHeight(const TextRun& style) override { return 1.2f * static_cast<float>(style.size); }
};

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& piece : line.pieces) text += piece.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, BreaksLines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aa bb cc", 0, {"aa bb cc"}},                 // no wrapping
        {"aa bb cc", 50, {"aa bb ", "cc"}},            // "aa bb" is 50 wide and fits
        {"aa bb cc", 49, {"aa ", "bb ", "cc"}},
        {"aa    bb", 40, {"aa    ", "bb"}},            // spaces before a wrap end the line above
        {"abcdefgh ij", 30, {"abcdefgh ", "ij"}},      // a long word stands alone
        {"a\n\nb", 100, {"a", "", "b"}},               // an empty line keeps its place
        {"a\n  b", 100, {"a", "  b"}},                 // spaces after a line break are kept
        {"", 100, {""}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        const TextLayout layout = TextLayout::Build({{c.text, false, 10, {}}}, c.width, metrics);
        EXPECT_EQ(LinesOf(layout), c.lines) << '"' << c.text << "\" at " << c.width;
    }
}

TEST(TextLayout, MeasuresLinesByTheirLargestRun) {
    FixedMetrics metrics;
    // "ab " at size 10 then "CD" at size 20, wrapped before "ef".
    const std::vector<TextRun> runs = {{"ab ", false, 10, {}}, {"CD", true, 20, {}}, {" ef", false, 10, {}}};
    const TextLayout layout = TextLayout::Build(runs, 75, metrics);
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto& first = layout.lines[0];
    ASSERT_EQ(first.pieces.size(), 3u);
    EXPECT_FLOAT_EQ(first.pieces[1].x, 30);
    EXPECT_FLOAT_EQ(first.width, 70) << "trailing space not counted";
    EXPECT_FLOAT_EQ(first.height, 24);
    EXPECT_FLOAT_EQ(first.ascent, 16);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 12);
    EXPECT_FLOAT_EQ(layout.height, 36);
    EXPECT_FLOAT_EQ(layout.width, 70);
}

}  // namespace
}  // namespace engine::test
