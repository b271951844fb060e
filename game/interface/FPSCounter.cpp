#include "game/interface/FPSCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FPSCounter::Update() {
    // The average starts at 0, so early readings are high: a first frame of 0.02 s gives 0.002,
    // shown as about 500.
    _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f;
    if (auto* label = GetComponent<engine::Text>(); label && _deltaTime > 0)
        label->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / _deltaTime))));
}
