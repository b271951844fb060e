#pragma once
// When the main loop draws and how long it may sleep. It ticks at the frame rate while
// anything moves (a tween or routine runs, or the last frame changed what is drawn), draws
// only frames that changed, and otherwise sleeps until input or the next scheduled call, so
// an idle table costs next to no CPU.
#include <optional>

namespace engine {

class MainLoopPolicy {
public:
    // A long stall (a debugger, a slow disk) is not replayed as one huge step of animation.
    static constexpr double kMaxFrameDelta = 0.25;

    struct State {
        bool busy;   // Engine::IsBusy()
        bool dirty;  // Engine::IsDirty() after the tick
        std::optional<double> secondsUntilNextCall;
    };
    enum class Wait { NextFrame, InputOrTimeout, Input };
    struct Decision {
        bool draw;
        Wait wait;
        double timeout;       // InputOrTimeout: seconds
        double maxNextDelta;  // cap on the next tick's step: after an idle sleep the clock
                              // catches up with the real time slept, up to the call it waited for
    };

    static Decision Decide(const State& state);
    // When the next frame starts, in seconds on the loop's clock: one interval at the target
    // rate after this frame was due, so the rate holds without drift whatever the frame cost;
    // a frame that started more than an interval late (after an idle wait or a stall) starts
    // the schedule again from when it started.
    static double NextFrameStart(double thisFrameDue, double thisFrameStarted, int targetFrameRate);
};

}  // namespace engine
