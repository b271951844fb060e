#pragma once
// A vertical list that scrolls under the finger: dragging moves `content` (a child of this
// node, anchored to its top), releasing flings it on with the finger's speed, slowing down, and
// it never leaves the range where content fills the viewport. Put a RectMask on the same node
// to clip it. Runs on real time, so it scrolls in popups that pause the game.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Node* content = nullptr;
    float decelerationRate = 0.135f;  // share of the speed kept after one second

    // How far the content is scrolled down from its top position, in the viewport's units.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);  // clamped to the scrollable range
    float MaxScrollOffset() const;
    float Velocity() const { return _velocity; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Update() override;

private:
    float ScreenToLocalY(float pixels) const;
    float _velocity = 0;  // units per second, while flinging
    float _dragVelocity = 0;
    bool _dragging = false;
};

}  // namespace engine
