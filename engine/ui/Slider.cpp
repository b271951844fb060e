/*
 * Maps a press or drag position to a value and lays out the fill and handle from it. Every change
 * of the value passes through SetValueWithoutNotify, which clamps and redraws; SetValue adds the
 * event on top.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // std::clamp needs its bounds in order, and minValue may be the larger one: with 10 to 0, a
    // press a quarter along gives 7.5.
    _value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : (_value - minValue) / (maxValue - minValue);
}

void Slider::OnPointerDown(PointerEventData& e) { SetFromScreen(e.position); }
void Slider::OnBeginDrag(PointerEventData& e) { SetFromScreen(e.position); }
void Slider::OnDrag(PointerEventData& e) { SetFromScreen(e.position); }

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromScreen(Vec2 screen) {
    if (!interactable) return;
    const Rect r = GetNode()->LocalRect();
    if (r.width <= 0) return;
    const float t = std::clamp((GetNode()->InverseTransformPoint(screen).x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fillRect) {
        fillRect->SetAnchors({0, 0}, {t, 1});
        fillRect->SetSizeDelta({0, 0});
        fillRect->SetAnchoredPosition({0, 0});
    }
    if (handleRect) {
        handleRect->SetAnchors({t, 0.5f}, {t, 0.5f});
        handleRect->SetAnchoredPosition({0, 0});
    }
}

}  // namespace engine
