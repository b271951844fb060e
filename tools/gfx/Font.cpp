/*
 * Turns text into white pictures trimmed to their ink, picking the point size from a wanted pixel
 * height. The constructor renders an H once to learn the height of a capital per point, which Text
 * divides by, while Fitted measures its own string at the same large size. Both finish through
 * RenderInk and Render, and Render resizes the one font handle they share.
 */
#include "tools/gfx/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gfx {
namespace {

// Large enough that measuring ink at this size is accurate to a fraction of a pixel later.
constexpr int MEASURING_POINT_SIZE = 200;

}  // namespace

Font::Font(const std::filesystem::path& file) : _file(file) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    _font = TTF_OpenFont(file.string().c_str(), MEASURING_POINT_SIZE);
    if (!_font) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
    // Needs _font open, since Render uses it. With 146 rows of ink at 200 points the ratio is
    // 0.73, and a 30 pixel capital then asks for about 41 points.
    _capHeightPerPoint =
        static_cast<float>(Render("H", MEASURING_POINT_SIZE).CroppedToInk().Height()) / MEASURING_POINT_SIZE;
}

Font::~Font() { TTF_CloseFont(_font); }

Canvas Font::Render(std::string_view utf8, int pointSize) {
    if (TTF_SetFontSize(_font, pointSize) != 0)
        throw std::runtime_error("cannot size font " + _file.string() + ": " + TTF_GetError());
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        throw std::runtime_error("cannot render \"" + text + "\" with " + _file.string() + ": " + TTF_GetError());
    return Canvas::Adopt(surface);
}

Canvas Font::RenderInk(std::string_view utf8, float pointSize) {
    // Sizes are whole points, so the wanted height is met only approximately; the minimum of 1
    // stops tiny requests rounding to 0.
    return Render(utf8, std::max(1, static_cast<int>(std::lround(pointSize)))).CroppedToInk();
}

Canvas Font::Text(std::string_view utf8, float capHeight) {
    return RenderInk(utf8, capHeight / _capHeightPerPoint);
}

Canvas Font::Fitted(std::string_view utf8, float inkHeight) {
    const int measured = Render(utf8, MEASURING_POINT_SIZE).CroppedToInk().Height();
    return RenderInk(utf8, MEASURING_POINT_SIZE * inkHeight / measured);
}

}  // namespace gfx
