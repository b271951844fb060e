/*
 * Answers the static time queries from the current engine's clock state, which Advance moves on by
 * one frame per call. With no engine the getters read a default state: a scale of 1 and zeros
 * elsewhere.
 */
#include "engine/core/Time.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Read before any engine exists (static set-up, tools): a clock that never runs.
const Time::State& Clock() {
    static const Time::State stopped;
    return Engine::HasCurrent() ? Engine::Current().Clock() : stopped;
}

}  // namespace

float Time::time() { return static_cast<float>(Clock().time); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::deltaTime() { return Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::timeScale() { return Clock().timeScale; }
int Time::frameCount() { return Clock().frameCount; }

void Time::SetTimeScale(float scale) {
    if (!Engine::HasCurrent()) {
        Log::Error("Time scale set with no engine running");
        return;
    }
    // Negated so that NaN, which fails every comparison, is also replaced by 0.
    if (!(scale >= 0)) {
        Log::Error("Time scale must not be negative: " + std::to_string(scale));
        scale = 0;
    }
    Engine::Current().Clock().timeScale = scale;
}

void Time::State::Advance(float unscaledDt) {
    unscaledDeltaTime = unscaledDt;
    // At scale 0.5 a frame of 0.02 s adds 0.01 to time and 0.02 to unscaledTime.
    deltaTime = inBackground ? 0 : unscaledDt * timeScale;
    unscaledTime += unscaledDt;
    time += deltaTime;
    ++frameCount;
}

}  // namespace engine
