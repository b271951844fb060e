/*
 * Combines the opacity groups from a node up to its root, and requests a frame when an alpha or a
 * group's enabled state changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/FrameDirty.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    if (a == _alpha) return;
    _alpha = a;
    MarkFrameDirty();
}

void CanvasGroup::Effect::Add(const Node& node) {
    // Disabled groups add nothing. Alphas multiply, so two nested groups of 0.5 give 0.25, and a
    // single false flag settles the result for the whole chain.
    for (const auto& c : node.Components())
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->Enabled()) {
            alpha *= group->_alpha;
            interactable = interactable && group->interactable;
            blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
        }
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Node* node) {
    Effect effect;
    for (; node; node = node->Parent()) effect.Add(*node);
    return effect;
}

void CanvasGroup::OnEnable() { MarkFrameDirty(); }
void CanvasGroup::OnDisable() { MarkFrameDirty(); }

}  // namespace engine
