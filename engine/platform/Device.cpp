#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>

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
void Device::SetDpi(float dotsPerInch) { Settings().dpi = dotsPerInch > 0 ? dotsPerInch : 0; }

std::string Device::SystemLanguage() { return Settings().systemLanguage; }
void Device::SetSystemLanguage(std::string code) { Settings().systemLanguage = std::move(code); }

std::string Device::LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
        const std::size_t end = locale.find_first_of("_.@");
        std::string code = locale.substr(0, end);
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    }
    return "";
}

void Device::SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return Settings().targetFrameRate; }
void Device::SetMultiTouchEnabled(bool enabled) { Settings().multiTouchEnabled = enabled; }
bool Device::MultiTouchEnabled() { return Settings().multiTouchEnabled; }

}  // namespace engine
