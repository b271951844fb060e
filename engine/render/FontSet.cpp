#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontSet::FontSet(std::filesystem::path folder) : _folder(std::move(folder)) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfReady) TTF_Quit();
}

TTF_Font* FontSet::Get(bool bold, int pixelSize) {
    if (!_ttfReady || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const auto path = _folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
    if (!font && !_reported[bold]) {
        Log::Error("Text: cannot open the font '" + path.string() + "': " + TTF_GetError());
        _reported[bold] = true;
    }
    _fonts[key] = font;
    return font;
}

}  // namespace engine
