#pragma once
// The engine's clocks. Scaled time stops when the time scale is 0 (the game's pause);
// unscaled time always runs.
namespace engine {

class Time {
public:
    static float time();               // scaled seconds since start
    static float unscaledTime();       // real seconds since start
    static float deltaTime();          // scaled length of the current frame
    static float unscaledDeltaTime();  // real length of the current frame
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();

    // The engine's clock state; one per engine.
    struct State {
        double time = 0, unscaledTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int frameCount = 0;
        // While the app is in the background (or its window minimised) scaled time stands
        // still whatever the time scale, which stays the game's own to set.
        bool inBackground = false;
        void Advance(float unscaledDt);
    };
};

}  // namespace engine
