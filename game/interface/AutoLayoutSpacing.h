#pragma once
// Spreads the children of a row or column evenly when its screen starts: the free space
// shared into n + 1 gaps (times spacingFactor), never less than the group's own spacing and
// never more than the free space.
#include "engine/core/Component.h"

class AutoLayoutSpacing : public engine::Component {
public:
    enum class SpacingDirection { Horizontal = 0, Vertical = 1 };
    SpacingDirection spacingDirection = SpacingDirection::Vertical;
    float spacingFactor = 1;

protected:
    void Start() override;
};
