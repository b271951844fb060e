/*
 * Stores colour and tint, requesting a frame only on a real change, and derives the drawn colour
 * and the hit test from the node when asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FrameDirty.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == _color) return;
    _color = c;
    MarkFrameDirty();
}

void Graphic::SetTint(Color c) {
    if (c == _tint) return;
    _tint = c;
    MarkFrameDirty();
}

float Graphic::GroupAlpha() const { return CanvasGroup::EffectAt(GetNode()).alpha; }

Color Graphic::DrawnColor() const {
    Color drawn = _color * _tint;
    // With a colour alpha of 1, a tint alpha of 0.5 and a group alpha of 0.5, the result is 0.25.
    drawn.a *= GroupAlpha();
    return drawn;
}

bool Graphic::IsRaycastHit(Vec2 screen) const {
    const Node* node = GetNode();
    if (!node || !node->LocalRect().Contains(node->InverseTransformPoint(screen))) return false;
    // One enabled filter that refuses the point is enough to reject it; disabled filters have no
    // say.
    for (const auto& c : node->Components())
        if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()); filter && c->Enabled())
            if (!filter->IsRaycastLocationValid(screen)) return false;
    return true;
}

void Graphic::OnEnable() { MarkFrameDirty(); }
void Graphic::OnDisable() { MarkFrameDirty(); }

}  // namespace engine
