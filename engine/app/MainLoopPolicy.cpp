/*
 * Plain arithmetic on the values passed in, with no state kept between calls.
 */
#include "engine/app/MainLoopPolicy.h"

#include <algorithm>
#include <limits>

namespace engine {

MainLoopPolicy::Decision MainLoopPolicy::Decide(const State& state) {
    if (state.busy || state.dirty) return {state.dirty, Wait::NextFrame, 0, kMaxFrameDelta};
    if (state.secondsUntilNextCall) {
        // An overdue call gives a wait of 0, not a negative one.
        const double timeout = std::max(0.0, *state.secondsUntilNextCall);
        return {false, Wait::InputOrTimeout, timeout, timeout + kMaxFrameDelta};
    }
    return {false, Wait::Input, 0, std::numeric_limits<double>::infinity()};
}

double MainLoopPolicy::NextFrameStart(double thisFrameDue, double thisFrameStarted, int targetFrameRate) {
    const double interval = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    // At 60 a second, a frame due at 1.000 but started at 1.020 puts the next at 1.037.
    if (thisFrameStarted > thisFrameDue + interval) return thisFrameStarted + interval;
    return thisFrameDue + interval;
}

}  // namespace engine
