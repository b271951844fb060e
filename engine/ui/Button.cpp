#include "engine/ui/Button.h"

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

void Button::Start() { ApplyTint(); }
void Button::LateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
    Graphic* target = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (!target) return;
    target->SetTint(_interactable && AllowedByGroups() ? normalColor : disabledColor);
}

}  // namespace engine
