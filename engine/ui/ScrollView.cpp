/*
 * Scrolls a content node along y under a drag and lets it glide afterwards. The drag and the frame
 * step both go through SetScrollOffset, so one clamp bounds them. Dragging gathers a smoothed
 * speed that OnEndDrag hands to Update, which does nothing while a drag is on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

float ScrollView::ScrollOffset() const { return content ? content->AnchoredPosition().y : 0; }

float ScrollView::MaxScrollOffset() const {
    if (!content) return 0;
    // Content shorter than the viewport gives 0, which also keeps the clamp's upper bound from
    // falling below its lower one.
    return std::max(0.0f, content->Size().y - GetNode()->Size().y);
}

void ScrollView::SetScrollOffset(float offset) {
    if (!content) return;
    const Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({at.x, std::clamp(offset, 0.0f, MaxScrollOffset())});
}

float ScrollView::ScreenToLocalY(float pixels) const {
    const float scale = GetNode()->LossyScale().y;
    return scale != 0 ? pixels / scale : 0;
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    _dragging = true;
    _velocity = _dragVelocity = 0;
}

void ScrollView::OnDrag(PointerEventData& e) {
    const float moved = ScreenToLocalY(e.delta.y);
    SetScrollOffset(ScrollOffset() + moved);
    const float dt = Time::unscaledDeltaTime();
    // Smoothed, so one uneven frame at the end of a swipe does not decide the fling.
    if (dt > 0) _dragVelocity = 0.5f * _dragVelocity + 0.5f * moved / dt;
}

void ScrollView::OnEndDrag(PointerEventData&) {
    _dragging = false;
    _velocity = _dragVelocity;
}

void ScrollView::Update() {
    if (_dragging || _velocity == 0) return;
    const float dt = Time::unscaledDeltaTime();
    const float before = ScrollOffset();
    SetScrollOffset(before + _velocity * dt);
    // The power of dt makes the slowing independent of frame rate: at 0.135, two half seconds keep
    // about 0.367 each, 0.135 together.
    _velocity *= std::pow(decelerationRate, dt);
    // Stopped by an end of the range, or too slow to see.
    if (std::abs(_velocity) < 5 || ScrollOffset() == before) _velocity = 0;
}

}  // namespace engine
