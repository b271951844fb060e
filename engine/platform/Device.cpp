/*
 * Answers questions about the build from compile-time macros and about the device from one
 * settings object in memory. The setters only record values for the getters to return; they do not
 * act on the display or input themselves.
 */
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
    float dpi = 0;
    std::string systemLanguage;
};

std::string Lowercase(std::string code) {
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

// Built on first use, so callers get the defaults until something is set.
DisplaySettings& Settings() {
    static DisplaySettings settings;
    return settings;
}

}  // namespace

std::string Device::ApplicationIdentifier() { return FREECELL_APPLICATION_ID; }

std::string Device::ProductName() { return FREECELL_PRODUCT_NAME; }

std::string Device::Version() { return FREECELL_VERSION; }

bool Device::IsDevelopmentBuild() {
#ifdef FREECELL_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

float Device::Dpi() { return Settings().dpi; }
// Zero, negative and NaN densities are all stored as 0, the value for unknown.
void Device::SetDpi(float dotsPerInch) { Settings().dpi = dotsPerInch > 0 ? dotsPerInch : 0; }

std::string Device::SystemLanguage() { return Settings().systemLanguage; }
void Device::SetSystemLanguage(std::string code) { Settings().systemLanguage = Lowercase(std::move(code)); }

// SDL asks the platform: the locale variables on the desktop, the system's settings on a phone.
std::string Device::LocaleLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The code is copied out first, because the single SDL_free releases the list along with
        // its strings.
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    // Compared before lowercasing, since these names are in capitals.
    if (code == "C" || code == "POSIX") return "";
    return Lowercase(code);
}

void Device::SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return Settings().targetFrameRate; }
void Device::SetMultiTouchEnabled(bool enabled) { Settings().multiTouchEnabled = enabled; }
bool Device::MultiTouchEnabled() { return Settings().multiTouchEnabled; }

}  // namespace engine
