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
    // The release the player has, as the store shows it ("1.0.0").
    static std::string Version();
    static bool IsDevelopmentBuild();
    // Display density in dots per inch.
    static float Dpi();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
};

}  // namespace engine
