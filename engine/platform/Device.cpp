#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

// Build settings; a packaging build may override them with -D.
#ifndef FREECELL_APPLICATION_ID
#define FREECELL_APPLICATION_ID "games.zelk.freecell"
#endif
#ifndef FREECELL_PRODUCT_NAME
#define FREECELL_PRODUCT_NAME "FreeCell"
#endif

namespace engine {
namespace {

struct DisplaySettings {
    int targetFrameRate = 60;
    bool multiTouchEnabled = true;
    std::string systemLanguageOverride;
};

std::string Lowercase(std::string code) {
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

DisplaySettings& Settings() {
    static DisplaySettings settings;
    return settings;
}

}  // namespace

std::string Device::ApplicationIdentifier() { return FREECELL_APPLICATION_ID; }

std::string Device::ProductName() { return FREECELL_PRODUCT_NAME; }

bool Device::IsDevelopmentBuild() {
#ifdef FREECELL_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

std::string Device::SystemLanguageCode() {
    if (!Settings().systemLanguageOverride.empty()) return Settings().systemLanguageOverride;
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && *locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    return Lowercase(code);
}

void Device::SetSystemLanguageCode(std::string code) { Settings().systemLanguageOverride = Lowercase(std::move(code)); }

// The density a desktop monitor is taken to have (Android's baseline "mdpi").
float Device::Dpi() { return 160.0f; }

void Device::SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return Settings().targetFrameRate; }
void Device::SetMultiTouchEnabled(bool enabled) { Settings().multiTouchEnabled = enabled; }
bool Device::MultiTouchEnabled() { return Settings().multiTouchEnabled; }

}  // namespace engine
