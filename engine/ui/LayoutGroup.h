#pragma once
// Lays its active children out in a row or a column: each child gets its minimum size,
// then its preferred size as room allows, then the rest is shared by flexible weights (with
// childForceExpand every child counts as at least 1). Children are placed from the top left,
// each anchored to the group's top-left corner. A child with a LayoutElement that ignores
// layout is left alone. Every outermost group rebuilds itself and the groups below it in the
// engine's layout phase, so sizes animated during a frame are laid out before it is drawn.
#include "engine/core/Component.h"
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class Node;

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;  // vertical: first child at the top unless reversed

    ~LayoutGroup() override;

    // Applies the layout to the direct children now.
    void Rebuild();
    // Rebuilds every layout group below (and including) `root`, outermost first.
    static void ForceRebuildLayoutImmediate(Node* root);

    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // What this group asks of its own parent along an axis (0 width, 1 height): its children's
    // sizes with padding and spacing.
    Sizes Calculate(int axisIndex) const;
    // What a node asks of its parent's group: its own group's answer, overridden by its
    // LayoutElement where that has a wish.
    static Sizes SizesOf(const Node& node, int axisIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Node*> LayoutChildren() const;
    Sizes ChildSizes(const Node& child, int axisIndex) const;
    bool IsMainAxis(int axisIndex) const;
    void LayOutAlong(int axisIndex);
    bool IsOutermost() const;
    void Unsubscribe();

    Engine* _engine = nullptr;
    Event<>::Token _layoutToken = 0;
};

}  // namespace engine
