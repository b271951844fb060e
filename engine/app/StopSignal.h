#pragma once
// SIGTERM and SIGINT for the headless driver, which has no window to hear them through SDL:
// they end the run as the end of its input does, so the game saves as it quits.
namespace engine {

class StopSignal {
public:
    // From now on a stop signal is remembered and ends a read of standard input waiting for a line.
    static void Install();
    static bool Requested();
};

}  // namespace engine
