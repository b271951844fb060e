/*
 * Sets the layout group's spacing once, from the sizes the node and its children have at Start.
 */
#include "game/interface/AutoLayoutSpacing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

void AutoLayoutSpacing::Start() {
    auto* group = GetComponent<engine::LayoutGroup>();
    if (!group) {
        engine::Log::Error("AutoLayoutSpacing on " + GetNode()->Path() + " without a layout group");
        return;
    }
    const bool vertical = spacingDirection == SpacingDirection::Vertical;
    auto along = [vertical](const engine::Node& n) { return vertical ? n.Size().y : n.Size().x; };
    float children = 0;
    for (const auto& child : GetNode()->Children()) children += along(*child);
    const float free = along(*GetNode()) - children;
    // A column 500 high with three children of 100 has 200 free, so four gaps of 50 at factor 1.
    const float even = free / static_cast<float>(GetNode()->ChildCount() + 1) * spacingFactor;
    // The cap is applied last, so free space wins over the group's own spacing; children that
    // overflow make the spacing negative.
    group->spacing = std::min(free, std::max(group->spacing, even));
}
