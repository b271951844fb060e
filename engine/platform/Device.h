#pragma once
// Device and build information, and the display settings the app asks the platform for.
// Desktop values; another platform answers through its own implementation of this class.
#include <string>

namespace engine {

class Device {
public:
    // The package identifier the app store knows the app by.
    static std::string ApplicationIdentifier();
    static std::string ProductName();
    // The release the player has, as the store shows it ("1.0.10").
    static std::string Version();
    static bool IsDevelopmentBuild();
    // Display density in dots per inch, as the platform reported it; 0 when it cannot tell
    // (no display, as when running headless).
    static float Dpi();
    static void SetDpi(float dotsPerInch);

    // The system's interface language as an ISO 639-1 code ("fr"); empty when unknown.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string code);
    // The language of the user's first preferred locale ("de_DE.UTF-8" gives "de"); empty for
    // the C and POSIX locales.
    static std::string LocaleLanguage();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
};

}  // namespace engine
