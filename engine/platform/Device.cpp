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

// The density a desktop monitor is taken to have (Android's baseline "mdpi").
float Device::Dpi() { return 160.0f; }

void Device::SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return Settings().targetFrameRate; }
void Device::SetMultiTouchEnabled(bool enabled) { Settings().multiTouchEnabled = enabled; }
bool Device::MultiTouchEnabled() { return Settings().multiTouchEnabled; }

}  // namespace engine
