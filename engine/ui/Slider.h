#pragma once
// A horizontal slider over the node's rectangle: a press or a drag sets the value from where
// the finger is; the fill grows from the left edge to the value and the handle sits on it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Node* fillRect = nullptr;    // stretched from the left edge to the value
    Node* handleRect = nullptr;  // centred on the value
    bool interactable = true;
    // Raised when the value changes (not when set to the value it has).
    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Start() override;

private:
    void SetFromScreen(Vec2 screen);
    void UpdateVisuals();
    float _value = 0;
};

}  // namespace engine
