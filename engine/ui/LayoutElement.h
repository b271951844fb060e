#pragma once
// Size wishes of a node for the layout group of its parent.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float minWidth() const { return _minWidth; }
    float minHeight() const { return _minHeight; }
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    float preferredWidth = -1, preferredHeight = -1;  // -1: none
    float flexibleWidth = -1, flexibleHeight = -1;    // -1: none
    bool ignoreLayout = false;

private:
    float _minWidth = -1, _minHeight = -1;
};

}  // namespace engine
