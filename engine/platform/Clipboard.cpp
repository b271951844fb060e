/*
 * Passes text to SDL's clipboard once SDL's video subsystem is up, and otherwise serves it from a
 * string held in this process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string& KeptText() {
    static std::string kept;
    return kept;
}
bool HasSystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(std::string_view text) {
    // Stored before the check, so a headless Text() finds it; SDL also needs the null-terminated
    // copy.
    KeptText() = std::string(text);
    if (!HasSystemClipboard()) return true;
    if (SDL_SetClipboardText(KeptText().c_str()) != 0) {
        Log::Error(std::string("Clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::Text() {
    if (!HasSystemClipboard()) return KeptText();
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
