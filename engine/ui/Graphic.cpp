/*
 * Holds a graphic's colours and decides whether a screen point touches it. Real changes of colour
 * or tint, and enabling or disabling, ask for a new frame. Group alpha is not stored here but read
 * from the node's groups at each call.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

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
    drawn.a *= GroupAlpha();
    return drawn;
}

bool Graphic::IsRaycastHit(Vec2 screen) const {
    const Node* node = GetNode();
    if (!node) return false;
    Rect rect = node->LocalRect();
    // Growth is split between both sides to keep the centre: with raycastMinSize 100, a width of
    // 60 grows by 40 and x moves by -20.
    const float growX = std::max(0.0f, raycastMinSize - rect.width), growY = std::max(0.0f, raycastMinSize - rect.height);
    rect = {rect.x - growX / 2, rect.y - growY / 2, rect.width + growX, rect.height + growY};
    if (!rect.Contains(node->InverseTransformPoint(screen))) return false;
    for (const auto& c : node->Components())
        if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()); filter && c->Enabled())
            if (!filter->IsRaycastLocationValid(screen)) return false;
    return true;
}

void Graphic::OnEnable() { MarkFrameDirty(); }
void Graphic::OnDisable() { MarkFrameDirty(); }

}  // namespace engine
