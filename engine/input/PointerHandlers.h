#pragma once
// What a component implements to receive pointer events. The event system finds, for each
// event, the nearest active and enabled handler on the node under the pointer or its
// ancestors. The node pointers of the event data are valid only during the call.
#include "engine/core/Math.h"

namespace engine {

class Node;

struct PointerEventData {
    Vec2 position;        // screen pixels
    Vec2 pressPosition;   // where the press began
    Vec2 delta;           // movement since the last event
    Node* pressed = nullptr;   // node that received the press
    Node* dragged = nullptr;   // node being dragged; a begin-drag handler clears it to cancel
    Node* hovered = nullptr;   // topmost touch target under the pointer
    int clickCount = 1;        // 2 for the second of two quick taps on the same spot
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
// A press and release without moving past the drag threshold.
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
// The secondary button (the right one on a mouse) held down and let go: the release goes to
// the handler that had the press. A handler that takes long presses hears a finger resting
// on it the same way (that press is then no tap and no drag).
struct ISecondaryPressHandler {
    virtual ~ISecondaryPressHandler() = default;
    virtual void OnSecondaryPress(PointerEventData&) = 0;
    virtual void OnSecondaryRelease(PointerEventData&) = 0;
    virtual bool TakesLongPress() const { return false; }
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };

// A component beside a graphic that narrows where the graphic catches touches (transparent
// parts of a picture, a shape); the hit test asks every enabled one on the graphic's node.
struct IRaycastFilter { virtual ~IRaycastFilter() = default; virtual bool IsRaycastLocationValid(Vec2 screen) const = 0; };

}  // namespace engine
