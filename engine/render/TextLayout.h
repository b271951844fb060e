#pragma once
// Breaks styled runs into lines: words wrap at a width (a word longer than the width stands
// alone on its line), "\n" breaks a line. The spaces before a wrap end the line above and do
// not count in its width, so alignment ignores them.
// Sizes are in pixels; the font metrics come from whoever draws.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(const TextRun& style, std::string_view text) = 0;
    virtual float Ascent(const TextRun& style) = 0;
    virtual float LineHeight(const TextRun& style) = 0;
};

struct TextLayout {
    struct Piece {
        std::size_t run;  // index into the runs laid out
        std::string text;
        float x;  // from the line's start
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;  // trailing spaces not counted
        float ascent = 0;
        float height = 0;
    };
    std::vector<Line> lines;
    float width = 0;   // the widest line
    float height = 0;  // all lines

    // wrapWidth <= 0: no wrapping.
    static TextLayout Build(const std::vector<TextRun>& runs, float wrapWidth, TextMetrics& metrics);
};

}  // namespace engine
