/*
 * Keeps a label's string and builds its styled runs afresh on each Runs() call, from the style
 * fields, tint and group opacity of that moment.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FrameDirty.h"
#include "engine/ui/RichText.h"

namespace engine {

void Text::SetText(std::string text) {
    // Setting the same string again marks nothing dirty.
    if (text == _text) return;
    _text = std::move(text);
    MarkFrameDirty();
}

std::string Text::PlainText() const {
    return richText ? RichText::Strip(_text) : _text;
}

std::vector<TextRun> Text::Runs() const {
    TextRun base{"", bold, fontSize, color()};
    std::vector<TextRun> runs;
    if (richText) {
        runs = RichText::Parse(_text, base);
    } else if (!_text.empty()) {
        base.text = _text;
        runs.push_back(std::move(base));
    }
    const Color tintColor = tint();
    const float groupAlpha = GroupAlpha();
    for (TextRun& run : runs) {
        // Raised after parsing, so it also covers tagged sizes: with a minimumSize of 24,
        // <size=10> comes out as 24.
        run.size = std::max(run.size, minimumSize);
        run.color = run.color * tintColor;
        run.color.a *= groupAlpha;
    }
    return runs;
}

}  // namespace engine
