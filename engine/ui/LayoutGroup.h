#pragma once
// Lays its active children out in a row or a column: each child gets its minimum size,
// then its preferred size as room allows, then the rest is shared by flexible weights.
#include "engine/core/Component.h"

namespace engine {

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;  // vertical: first child at the top unless reversed

    // Applies the layout now (the engine's layout phase also does it every frame).
    void Rebuild();
    // Rebuilds every layout group below (and including) `root`, outermost first.
    static void ForceRebuildLayoutImmediate(class Node* root);
};

}  // namespace engine
