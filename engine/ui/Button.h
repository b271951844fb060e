#pragma once
// A pressable control. Its target graphic is tinted with the normal or disabled colour
// according to its interactable state; a tap raises onClick while interactable.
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

private:
    void ApplyTint();
    bool _interactable = true;
};

}  // namespace engine
