/*
 * Splits marked-up text into runs of one style each. Parse scans for '<' and '>' pairs and hands
 * what lies between them to ParseTag; text before a recognised tag goes to a RunBuilder, which
 * keeps the open tags and works out the style from them. Whatever is not a valid tag stays in the
 * text as written, so malformed input yields literal characters and no error. Strip uses the same
 * scan, so it removes exactly the tags that Parse would apply.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Bold, Size, Color };

// `size` and `color` are filled in only for opening tags of their kind; a closing tag is matched
// by kind alone.
struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    int size = 0;
    Color color;
};

Tag MakeTag(TagKind kind, bool closing) {
    Tag tag;
    tag.kind = kind;
    tag.closing = closing;
    return tag;
}

std::optional<int> ParseHexByte(std::string_view two) {
    int value = 0;
    auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // The end check refuses a pair that is number only in part, such as "1G", where from_chars
    // would stop after the 1 without an error.
    if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1, nine give four. "#FF8000" becomes
    // 1, 128 / 255 (about 0.5), 0 and 1.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        auto byte = ParseHexByte(s.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// `body` is what lies between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    if (body == "b") return MakeTag(TagKind::Bold, false);
    if (body == "/b") return MakeTag(TagKind::Bold, true);
    if (body == "/size") return MakeTag(TagKind::Size, true);
    if (body == "/color") return MakeTag(TagKind::Color, true);
    constexpr std::string_view sizePrefix = "size=", colorPrefix = "color=";
    if (body.starts_with(sizePrefix)) {
        std::string_view digits = body.substr(sizePrefix.size());
        int size = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // Trailing characters as in "12px", an overflowing number, zero and negative sizes all
        // make the tag invalid, so it is shown as text.
        if (ec != std::errc() || end != digits.data() + digits.size() || size <= 0) return std::nullopt;
        Tag tag = MakeTag(TagKind::Size, false);
        tag.size = size;
        return tag;
    }
    if (body.starts_with(colorPrefix)) {
        auto color = ParseHexColor(body.substr(colorPrefix.size()));
        if (!color) return std::nullopt;
        Tag tag = MakeTag(TagKind::Color, false);
        tag.color = *color;
        return tag;
    }
    return std::nullopt;
}

class RunBuilder {
public:
    explicit RunBuilder(const TextRun& base) : _base(base) {}

    // Returns false when the tag cannot apply (a closing tag with nothing of its kind open).
    bool Apply(const Tag& tag) {
        if (!tag.closing) {
            _open.push_back(tag);
            return true;
        }
        // The innermost open tag of the same kind is closed even when others were opened after it,
        // so in "<b><size=20>x</b>y" the y is no longer bold but still has size 20.
        for (auto it = _open.rbegin(); it != _open.rend(); ++it)
            if (it->kind == tag.kind) {
                // The base of a reverse iterator points one element past the one it denotes;
                // stepping on by one first makes it point at the tag itself.
                _open.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    void Add(std::string_view text) {
        if (text.empty()) return;
        TextRun style = CurrentStyle();
        // Text that ends up in the same style joins the last run, so a literal '<' or a tag that
        // changes nothing does not split it.
        if (!_runs.empty() && SameStyle(_runs.back(), style)) {
            _runs.back().text += text;
            return;
        }
        style.text = text;
        _runs.push_back(std::move(style));
    }

    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.bold == b.bold && a.size == b.size && a.color == b.color;
    }
    TextRun CurrentStyle() const {
        TextRun style{"", _base.bold, _base.size, _base.color};
        // Tags are applied from the outermost in, so the latest size or colour wins, and closing
        // it brings back the one around it.
        for (const Tag& tag : _open) {
            switch (tag.kind) {
                case TagKind::Bold: style.bold = true; break;
                case TagKind::Size: style.size = tag.size; break;
                case TagKind::Color:
                    style.color = tag.color;
                    // A tag's colour is faded along with the base: alpha 0.5 in the tag over a
                    // base alpha of 0.5 gives 0.25. Nested colours do not multiply with each
                    // other, as each one starts from the base alpha.
                    style.color.a *= _base.color.a;
                    break;
            }
        }
        return style;
    }

    TextRun _base;
    std::vector<Tag> _open;
    std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    RunBuilder builder(base);
    // `literalStart` marks the first character not yet handed to the builder, `pos` where the
    // search goes on. Moving `pos` alone therefore keeps the skipped characters as text.
    std::size_t literalStart = 0, pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::size_t close = text.find('>', pos + 1);
        if (close == std::string_view::npos) break;
        // A '<' inside the candidate means this one was literal; retry from the later one.
        std::size_t innerOpen = text.find('<', pos + 1);
        // In "a < b <b>c" the first '<' finds the '>' of the tag, but another '<' comes before it,
        // so the scan resumes there and "a < b " stays literal. With no further '<' the result is
        // npos, which is larger than any position.
        if (innerOpen < close) {
            pos = innerOpen;
            continue;
        }
        auto tag = ParseTag(text.substr(pos + 1, close - pos - 1));
        if (!tag) {
            pos = close + 1;
            continue;
        }
        builder.Add(text.substr(literalStart, pos - literalStart));
        if (builder.Apply(*tag)) {
            literalStart = close + 1;
        } else {
            // The text before the tag has been added already, so the next stretch begins at its
            // '<' and carries the tag along.
            literalStart = pos;  // shown as written
        }
        pos = close + 1;
    }
    // Adds what follows the last applied tag, including a '<' that was never closed; an empty rest
    // adds no run.
    builder.Add(text.substr(literalStart));
    return builder.Take();
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, TextRun{}))
        plain += run.text;
    return plain;
}

}  // namespace engine
