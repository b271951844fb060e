#pragma once
// A pressable control. Its target graphic is tinted with the normal colour while the button
// can be pressed and with the disabled colour while it cannot (not interactable, or inside a
// non-interactable opacity group); a tap raises onClick only while it can be pressed.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    Color normalColor = Color::White();
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Graphic* targetGraphic = nullptr;  // the node's own graphic when none is set
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Interactable, active, and not inside a non-interactable opacity group.
    bool IsInteractableInHierarchy() const;

protected:
    void Start() override;
    // Opacity groups change without telling anyone; the tint follows them once a frame.
    void LateUpdate() override;

private:
    bool AllowedByGroups() const;
    void ApplyTint();
    bool _interactable = true;
};

}  // namespace engine
