#pragma once
// Size wishes of a node for the layout group of its parent. A value of -1 means no wish (the
// node's own layout group answers if it has one, else 0). Changes take effect at the next
// layout phase.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LayoutElement : public Component {
public:
    float minWidth() const { return _minWidth; }
    float minHeight() const { return _minHeight; }
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    Vec2 minSize() const { return {_minWidth, _minHeight}; }
    void SetMinSize(Vec2 v);
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

private:
    float _minWidth = -1, _minHeight = -1;
};

}  // namespace engine
