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
    static bool IsDevelopmentBuild();
    // The system's language as an ISO 639 code ("en", "el"), from the first preferred locale;
    // "en" when the system names none. A run may set it (tests, the driver's --language).
    static std::string SystemLanguageCode();
    static void SetSystemLanguageCode(std::string code);
    // Display density in dots per inch.
    static float Dpi();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
};

}  // namespace engine
