#pragma once
// A TrueType face that renders text as white ink on transparent, cropped to the ink, so
// callers place glyphs by what is actually drawn rather than by font metrics.
#include <filesystem>
#include <string_view>

#include "tools/gfx/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace gfx {

class Font {
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Sized so that a capital letter of this face is `capHeight` pixels tall: ranks and
    // letters of different shapes line up at the top.
    Canvas Text(std::string_view utf8, float capHeight);
    // Sized so that the ink itself is `inkHeight` pixels tall: symbols such as suits.
    Canvas Fitted(std::string_view utf8, float inkHeight);

private:
    Canvas Render(std::string_view utf8, int pointSize);
    Canvas RenderInk(std::string_view utf8, float pointSize);

    TTF_Font* _font;
    std::filesystem::path _file;
    float _capHeightPerPoint = 0.0f;
};

}  // namespace gfx
