/*
 * Opens the two font faces on first use and resizes them on demand. Since one TTF_Font serves
 * every size of a face, Get changes the very object it returned earlier.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontSet::FontSet(std::filesystem::path folder) : _folder(std::move(folder)) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (Face& face : _faces)
        if (face.font) TTF_CloseFont(face.font);
    // Fonts must be closed before TTF_Quit shuts the library down, hence the order.
    if (_ttfReady) TTF_Quit();
}

TTF_Font* FontSet::Get(bool bold, int pixelSize) {
    if (!_ttfReady || pixelSize <= 0) return nullptr;
    Face& face = _faces[bold ? 1 : 0];
    if (!face.font) {
        // A face that failed to open is not tried again.
        if (face.reported) return nullptr;
        const auto path = _folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        face.font = TTF_OpenFont(path.string().c_str(), pixelSize);
        if (!face.font) {
            Log::Error("Text: cannot open the font '" + path.string() + "': " + TTF_GetError());
            face.reported = true;
            return nullptr;
        }
        face.size = pixelSize;
    }
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            Log::Error("Text: cannot size the font to " + std::to_string(pixelSize) + ": " + TTF_GetError());
            // The recorded size stays as it was, so the next request for this size tries again.
            return nullptr;
        }
        face.size = pixelSize;
    }
    return face.font;
}

}  // namespace engine
