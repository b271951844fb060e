#pragma once
// A pressable control. Its target graphic is tinted with the normal colour while the button
// can be pressed, with the pressed colour (and drawn a little smaller) while a finger holds it,
// and with the disabled colour while it cannot be pressed (not interactable, or inside a
// non-interactable opacity group); a tap raises onClick only while it can be pressed.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    Color normalColor = Color::White();
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    float pressedScale = 0.95f;  // 1: no shrinking
    Graphic* targetGraphic = nullptr;  // the node's own graphic when none is set
    // The smallest a finger's target may be (local units): the button's own graphics catch
    // touches at least this wide and tall. Set by the app for its screens; 0: as drawn.
    static inline float minimumTouchSize = 0;
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    bool IsPressed() const { return _pressed; }
    // Interactable, active, and not inside a non-interactable opacity group.
    bool IsInteractableInHierarchy() const;

protected:
    void Start() override;
    void OnDisable() override;
    // Opacity groups change without telling anyone; the tint follows them once a frame.
    void LateUpdate() override;

private:
    bool AllowedByGroups() const;
    void ApplyTint();
    void SetPressed(bool pressed);
    bool _interactable = true;
    bool _pressed = false;
    Vec2 _releasedScale{1, 1};
};

}  // namespace engine
