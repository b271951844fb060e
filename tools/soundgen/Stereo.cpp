/*
 * Maps pan -1..1 onto an angle of 0 to 90 degrees; the middle gives about 0.707 on each side.
 */
#include "tools/soundgen/Stereo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

PanGains PanGains::At(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(std::numbers::pi / 4);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace soundgen
