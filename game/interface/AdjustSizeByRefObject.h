#pragma once
// Sizes its node after another rectangle once its screen has been laid out: the reference's
// width and/or height plus an offset, each capped by maxSize where that is not 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class AdjustSizeByRefObject : public engine::Component {
public:
    engine::Node* referenceObject = nullptr;
    bool adjustWidth = false;
    bool adjustHeight = false;
    engine::Vec2 offset{0, 0};
    engine::Vec2 maxSize{0, 0};  // 0: no limit on that side

protected:
    void Start() override { StartCoroutine(AdjustAfterLayout()); }

private:
    engine::Routine AdjustAfterLayout();
};
