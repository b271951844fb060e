/*
 * Measures runs for the layout with the same SDL_ttf faces that draw them, answering 0 where no
 * face is available.
 */
#include "engine/render/TtfMetrics.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

float TtfMetrics::Advance(const TextRun& style, std::string_view text) {
    TTF_Font* font = _fonts.Get(style.bold, style.size);
    int w = 0, h = 0;
    // The view need not end in a null character, which TTF_SizeUTF8 requires, hence the copy.
    if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float TtfMetrics::Ascent(const TextRun& style) {
    TTF_Font* font = _fonts.Get(style.bold, style.size);
    return font ? static_cast<float>(TTF_FontAscent(font)) : 0;
}

float TtfMetrics::LineHeight(const TextRun& style) {
    TTF_Font* font = _fonts.Get(style.bold, style.size);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
}

}  // namespace engine
