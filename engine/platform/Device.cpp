#include "engine/platform/Device.h"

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
};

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

float Device::Dpi() { return Settings().dpi; }
void Device::SetDpi(float dotsPerInch) { Settings().dpi = dotsPerInch > 0 ? dotsPerInch : 0; }

void Device::SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return Settings().targetFrameRate; }
void Device::SetMultiTouchEnabled(bool enabled) { Settings().multiTouchEnabled = enabled; }
bool Device::MultiTouchEnabled() { return Settings().multiTouchEnabled; }

}  // namespace engine
