/*
 * Components for input tests: when the event system calls one, it appends a word for the event and
 * its node's name to a list that the test owns. Handlers on several nodes can share one list, so a
 * test can compare the order of calls across nodes in one go.
 */
#pragma once
// Pointer handlers that write what reaches them into a shared log ("click Card").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"

namespace engine::test {

using EventLog = std::vector<std::string>;

class LoggingHandler : public Component {
public:
    // Not owned, and Write uses it without a check, so it must be set before the first event;
    // AddHandler does that.
    EventLog* log = nullptr;

protected:
    void Write(const std::string& what) { log->push_back(what + " " + GetNode()->Name()); }
};

class TapTarget : public LoggingHandler, public IPointerDownHandler, public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // Only a count of exactly 2 is a double click; a third click in a row is logged as "click"
    // again.
    void OnPointerClick(PointerEventData& e) override { Write(e.clickCount == 2 ? "double click" : "click"); }
};

// Held with the right mouse button.
class PeekTarget : public LoggingHandler, public ISecondaryPressHandler {
public:
    void OnSecondaryPress(PointerEventData&) override { Write("peek"); }
    void OnSecondaryRelease(PointerEventData&) override { Write("unpeek"); }
    bool TakesLongPress() const override { return longPress; }
    bool longPress = false;
};

// Like a card: stops catching touches while dragged, so the drop reaches what lies beneath.
class Draggable : public LoggingHandler, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool refuse = false;
    void OnBeginDrag(PointerEventData& e) override {
        Write("begin");
        if (refuse) {
            // Clearing the dragged node turns the drag down; returning here also leaves the
            // picture catching touches.
            e.dragged = nullptr;
            return;
        }
        if (auto* image = GetNode()->GetComponent<Image>()) image->raycastTarget = false;
    }
    void OnDrag(PointerEventData& e) override {
        Write("drag");
        // The pointer position is used as it is, which fits a canvas at scale 1 such as
        // UiFixture's.
        GetNode()->SetPosition(e.position);
    }
    void OnEndDrag(PointerEventData&) override {
        Write("end");
        // Switched on whatever it was before the drag.
        if (auto* image = GetNode()->GetComponent<Image>()) image->raycastTarget = true;
    }
};

class DropTarget : public LoggingHandler, public IDropHandler {
public:
    // Reads like "drop Card on Slot"; the event must still carry its dragged node.
    void OnDrop(PointerEventData& e) override { Write("drop " + e.dragged->Name() + " on"); }
};

template <class Handler>
Handler* AddHandler(Node* node, EventLog& log) {
    // The component keeps the address of the log, so the log has to outlive its last event.
    auto* handler = node->AddComponent<Handler>();
    handler->log = &log;
    return handler;
}

}  // namespace engine::test
