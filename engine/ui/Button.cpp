/*
 * Turns pointer events into a pressed look and a click event. Presses and clicks must first pass
 * the interactable check, while releases and disabling go straight to SetPressed, so a button made
 * non-interactable while held still regains its scale. The tint is worked out afresh from the
 * current state each time, because the opacity groups it depends on are read rather than observed.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyTint();
}

bool Button::AllowedByGroups() const { return CanvasGroup::EffectAt(GetNode()).interactable; }

bool Button::IsInteractableInHierarchy() const {
    return _interactable && IsActiveAndEnabled() && AllowedByGroups();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractableInHierarchy()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractableInHierarchy()) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Button::OnDisable() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
    // Without this return a repeated press would save the shrunken scale as the one to restore: 1
    // would come back as 0.95.
    if (pressed == _pressed) return;
    _pressed = pressed;
    Node* node = GetNode();
    if (pressed) {
        _releasedScale = node->LocalScale();
        node->SetLocalScale(_releasedScale * pressedScale);
    } else {
        node->SetLocalScale(_releasedScale);
    }
    ApplyTint();
}

void Button::Start() {
    for (const auto& c : GetNode()->Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) graphic->raycastMinSize = std::max(graphic->raycastMinSize, minimumTouchSize);
    ApplyTint();
}
void Button::LateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
    Graphic* target = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (!target) return;
    if (!(_interactable && AllowedByGroups())) target->SetTint(disabledColor);
    else target->SetTint(_pressed ? normalColor * pressedColor : normalColor);
}

}  // namespace engine
