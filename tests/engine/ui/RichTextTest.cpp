/*
 * Checks how marked-up label text becomes styled runs, from the bare parser up to the Text
 * component. A table of cases sends markup through RichText::Parse with one base style and
 * compares the runs it gives; the tests after it cover alpha, stripping, and how a label's font
 * size, colour, tint and group alpha end up in its runs.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
// Readable failures.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" bold=" << r.bold << " size=" << r.size << " rgba=" << r.color.r << ","
        << r.color.g << "," << r.color.b << "," << r.color.a << "}";
}
}  // namespace engine

namespace engine::test {
namespace {

// Opaque white: with a base alpha of 1, the alpha written in a tag comes out unchanged in the
// table below.
constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// The defaults equal the base style given to Parse, so Styled("x") stands for text that no tag has
// touched.
TextRun Styled(std::string text, bool bold = false, int size = 40, Color color = kBase) {
    return TextRun{std::move(text), bold, size, color};
}

struct ParseCase {
    const char* markup;
    std::vector<TextRun> runs;
};

// GoogleTest finds this through the argument's namespace and names a failing case by its markup
// instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    // Only the style of the base run counts here; its text is empty.
    EXPECT_EQ(RichText::Parse(c.markup, Styled("")), c.runs) << c.markup;
}

// Neighbouring runs of equal style merge, so a bold "a" followed by a separately tagged bold "b"
// gives the single run "ab". Empty text gives no run at all, and a tag left open lasts to the end.
// A closing tag with nothing to close, a size of 0 or with trailing letters, and a colour with
// five digits or with non-hex ones all stay in the text.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", {Styled("plain")}},
        ParseCase{"", {}},
        ParseCase{"<b>[GK]</b> signed in", {Styled("[GK]", true), Styled(" signed in")}},
        ParseCase{"<size=12>small</size> big", {Styled("small", false, 12), Styled(" big")}},
        ParseCase{"<color=#000000aa>dim</color>", {Styled("dim", false, 40, Color{0, 0, 0, 0xaa / 255.f})}},
        ParseCase{"<color=#FF0000>red</color>", {Styled("red", false, 40, kRed)}},
        ParseCase{"<b><size=20>a</size>b</b>c", {Styled("a", true, 20), Styled("b", true), Styled("c")}},
        ParseCase{"<b>a</b><b>b</b>", {Styled("ab", true)}},
        ParseCase{"<b>open to the end", {Styled("open to the end", true)}},
        ParseCase{"line\n<b>two</b>", {Styled("line\n"), Styled("two", true)}},
        // Misnested tags: each closing tag ends its own kind.
        ParseCase{"<b><color=#ff0000>a</b>b</color>c", {Styled("a", true, 40, kRed), Styled("b", false, 40, kRed), Styled("c")}},
        // Not markup: shown as written.
        ParseCase{"a</b>c", {Styled("a</b>c")}},
        ParseCase{"<i>x</i>", {Styled("<i>x</i>")}},
        ParseCase{"Bob<3 and >", {Styled("Bob<3 and >")}},
        ParseCase{"<<b>x</b>", {Styled("<"), Styled("x", true)}},
        ParseCase{"<size=0>x</size>", {Styled("<size=0>x</size>")}},
        ParseCase{"<size=1x>x", {Styled("<size=1x>x")}},
        ParseCase{"<color=#12345>x</color>", {Styled("<color=#12345>x</color>")}},
        ParseCase{"<color=#gg0000>x</color>", {Styled("<color=#gg0000>x</color>")}}));

TEST(RichText, TaggedColourKeepsTheLabelAlphaAsAFactor) {
    const TextRun base{"", false, 40, Color{1, 1, 1, 0.5f}};
    auto runs = RichText::Parse("<color=#ff000080>x</color>", base);
    ASSERT_EQ(runs.size(), 1u);
    // The two alphas multiply: 0.5 times 128/255 is about 0.25.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f * 0x80 / 255.f);
    EXPECT_EQ(RichText::Strip("<b>[GK Error!]</b> <size=12>late</size>"), "[GK Error!] late");
}

using TextLabel = UiFixture;

TEST_F(TextLabel, PlainTextAndRunsFollowTheRichTextSwitch) {
    auto* text = canvasNode->CreateChild("Label")->AddComponent<Text>();
    text->SetText("<b>Score</b> 10");
    // Set after the text, yet the runs below carry 50: they follow the current font size, not the
    // one at SetText.
    text->fontSize = 50;
    EXPECT_EQ(text->PlainText(), "Score 10");
    EXPECT_EQ(text->Runs(), (std::vector<TextRun>{Styled("Score", true, 50), Styled(" 10", false, 50)}));

    // Flipping the field is enough; the next calls give the raw text without another SetText.
    text->richText = false;
    EXPECT_EQ(text->PlainText(), "<b>Score</b> 10");
    EXPECT_EQ(text->Runs(), (std::vector<TextRun>{Styled("<b>Score</b> 10", false, 50)}));
}

TEST_F(TextLabel, RunsAreColouredAsDrawn) {
    // The group sits on the label's parent, so its alpha has to come down the tree to reach the
    // runs.
    canvasNode->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* text = canvasNode->CreateChild("Label")->AddComponent<Text>();
    text->SetColor({0, 1, 0, 1});
    text->SetTint({0.5f, 0.5f, 0.5f, 1});
    text->SetText("a<color=#ff0000>b</color>");
    auto runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, (Color{0, 0.5f, 0, 0.5f}));
    // The tag replaces the label's green, but the tint and the group still apply: red 1 × 0.5 and
    // alpha 1 × 0.5.
    EXPECT_EQ(runs[1].color, (Color{0.5f, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine::test
