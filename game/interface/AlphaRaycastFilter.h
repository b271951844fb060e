#pragma once
// Lets touches through the transparent parts of its node's picture: a touch hits only where
// the picture's pixel is more opaque than minAlpha.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class AlphaRaycastFilter : public engine::Component, public engine::IRaycastFilter {
public:
    float minAlpha = 0;
    bool IsRaycastLocationValid(engine::Vec2 screen) const override;
};
