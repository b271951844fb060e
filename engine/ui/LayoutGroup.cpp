/*
 * Measures and places the children of a node, one axis at a time. Sizes are gathered upwards:
 * Calculate sums ChildSizes, which asks SizesOf, which calls Calculate again on a nested group.
 * They are then handed downwards: LayOutAlong shares out the node's current size and PlaceChild
 * writes the result to the children. An enabled group stays subscribed to the layout phase, but
 * only one with no enabled group above it acts there, and it rebuilds its whole subtree.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

float& Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Points the child's anchors at the group's top-left corner, keeping its size, then sets its
// position (and size, when the group controls it) along one axis. Setters run only on change
// so an unchanged layout leaves the frame clean.
void PlaceChild(Node& child, int axis, float pos, float size, bool controlSize) {
    const Vec2 topLeft{0, 1};
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // The size is read before the anchors move and written back after: with both anchors at
        // one point the size delta is the whole size, while under stretched anchors it was only a
        // difference.
        Vec2 current = child.Size();
        child.SetAnchors(topLeft, topLeft);
        child.SetSizeDelta(current);
    }
    if (controlSize) {
        Vec2 sizeDelta = child.SizeDelta();
        Ref(sizeDelta, axis) = size;
        if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    }
    Vec2 position = child.AnchoredPosition();
    // `pos` counts from the left or top edge to the child's near edge, while the position is that
    // of its pivot, with y growing upwards. At pos 10, size 40 and pivot y 0.5 the y becomes -10 -
    // 40 * 0.5 = -30.
    Ref(position, axis) = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

const LayoutElement* ElementOf(const Node& node) {
    auto* element = node.GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

const LayoutGroup* GroupOf(const Node& node) {
    auto* group = node.GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

LayoutGroup::~LayoutGroup() { Unsubscribe(); }

bool LayoutGroup::IsMainAxis(int axisIndex) const {
    return (axisIndex == 0) == (axis == Axis::Horizontal);
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> children;
    for (const auto& child : GetNode()->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* element = ElementOf(*child); element && element->ignoreLayout) continue;
        children.push_back(child.get());
    }
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    return children;
}

// The element's wishes are applied after the group's answer, so they win one by one: a wish for
// the minimum alone leaves the group's preferred and flexible sizes in place.
LayoutGroup::Sizes LayoutGroup::SizesOf(const Node& node, int axisIndex) {
    Sizes sizes;
    if (auto* group = GroupOf(node)) sizes = group->Calculate(axisIndex);
    if (auto* element = ElementOf(node)) {
        const float min = axisIndex == 0 ? element->minWidth() : element->minHeight();
        const float preferred = axisIndex == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axisIndex == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // A minimum above the preferred size lifts it, so callers can rely on min <= preferred when
    // they interpolate between the two.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const Node& child, int axisIndex) const {
    const bool control = axisIndex == 0 ? childControlWidth : childControlHeight;
    const bool expand = axisIndex == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes sizes;
    if (control) {
        sizes = SizesOf(child, axisIndex);
    } else {
        // A size the group does not control is taken as it stands, as both minimum and preferred,
        // so the siblings are laid out around it.
        sizes.min = sizes.preferred = Get(child.Size(), axisIndex);
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

// Along the main axis sizes add up; across it the largest child decides. With paddings of 10 and
// 10, spacing 5 and children preferring 30 and 40, the main axis gives 20 + 35 + 45 - 5 = 95 and
// the cross axis 40 + 20 = 60.
LayoutGroup::Sizes LayoutGroup::Calculate(int axisIndex) const {
    const float padding = axisIndex == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    const bool main = IsMainAxis(axisIndex);
    Sizes total{padding, padding, 0};
    const auto children = LayoutChildren();
    for (Node* child : children) {
        Sizes s = ChildSizes(*child, axisIndex);
        if (main) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop added a spacing after each child, the last one included, so one is taken off again.
    // Without children there is none to take off and only the padding remains.
    if (main && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LayoutGroup::LayOutAlong(int axisIndex) {
    const float size = Get(GetNode()->Size(), axisIndex);
    const float padding = axisIndex == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    const float start = axisIndex == 0 ? paddingLeft : paddingTop;
    const bool control = axisIndex == 0 ? childControlWidth : childControlHeight;
    const auto children = LayoutChildren();

    if (!IsMainAxis(axisIndex)) {
        const float inner = size - padding;
        for (Node* child : children) {
            Sizes s = ChildSizes(*child, axisIndex);
            float required = inner;
            // A flexible child may fill the whole inner size, any other stops at its preferred
            // size. In a group 100 wide with padding 20, a child preferring 50 gets 50, a flexible
            // one gets 80, and one with a minimum of 90 gets 90 and sticks out.
            const float max = s.flexible > 0 ? size : s.preferred;
            if (required < s.min) required = s.min;
            else if (required > max) required = max;
            PlaceChild(*child, axisIndex, start, control ? required : Get(child->Size(), axisIndex), control);
        }
        return;
    }

    const Sizes total = Calculate(axisIndex);
    const float surplus = size - total.preferred;
    // Room beyond the preferred total is split by weight: a size of 200 against a preferred 140
    // with weights adding up to 3 gives 20 per unit, so a child of weight 2 grows by 40.
    const float flexibleShare = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;
    // How far all children move from minimum to preferred: size 100 between a minimum of 60 and a
    // preferred 110 gives 40 / 50 = 0.8. Equal totals would divide by zero and leave nothing to
    // interpolate, hence the 0.
    const float minToPreferred =
        total.min != total.preferred ? std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f) : 0;
    float pos = start;
    for (Node* child : children) {
        Sizes s = ChildSizes(*child, axisIndex);
        float childSize = control ? Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare
                                  : Get(child->Size(), axisIndex);
        PlaceChild(*child, axisIndex, pos, childSize, control);
        pos += childSize + spacing;
    }
}

void LayoutGroup::Rebuild() {
    if (!GetNode()) return;
    LayOutAlong(0);
    LayOutAlong(1);
}

void LayoutGroup::ForceRebuildLayoutImmediate(Node* root) {
    if (!root) return;
    // Parents must come before their children here, because a nested group reads the size of its
    // own node, which the group above has just set.
    for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>())
        if (group->Enabled()) group->Rebuild();
}

bool LayoutGroup::IsOutermost() const {
    for (const Node* n = GetNode()->Parent(); n; n = n->Parent())
        if (GroupOf(*n)) return false;
    return true;
}

void LayoutGroup::OnEnable() {
    // Dropping an earlier subscription first keeps the group from being called twice per phase,
    // and from losing the token of the first one.
    Unsubscribe();
    _engine = &Engine::Current();
    _layoutToken = _engine->layoutPhase.Subscribe([this] {
        if (IsOutermost()) ForceRebuildLayoutImmediate(GetNode());
    });
}

void LayoutGroup::OnDisable() { Unsubscribe(); }

void LayoutGroup::Unsubscribe() {
    // The engine may already be gone when the last nodes are torn down.
    if (_engine && Engine::HasCurrent() && &Engine::Current() == _engine)
        _engine->layoutPhase.Unsubscribe(_layoutToken);
    _engine = nullptr;
    _layoutToken = 0;
}

}  // namespace engine
