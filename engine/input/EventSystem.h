#pragma once
// Turns raw pointer input into press, tap, drag and drop events on display nodes, during the
// engine's input phase. The hit test takes the topmost active graphic that is a touch target
// and not inside an opacity group that lets touches through.
#include <deque>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Engine;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);  // subscribes to the engine's input phase
    ~EventSystem();
    static EventSystem* Current();

    // Raw input from the platform, in screen pixels; dispatched at the next input phase.
    void QueuePointerDown(Vec2 screen);
    void QueuePointerMove(Vec2 screen);
    void QueuePointerUp(Vec2 screen);
    void QueueBack();

    float dragThreshold = 10;  // pixels
    Event<> backPressed;        // the back key (Escape on desktop)

    // Topmost touch target under a screen point, or none.
    Node* HitTest(Vec2 screen) const;
    bool IsPointerDown() const { return _down; }

private:
    void Dispatch();
    struct RawEvent { enum class Kind { Down, Move, Up, Back } kind; Vec2 position; };
    Engine& _engine;
    std::deque<RawEvent> _queue;
    bool _down = false;
    bool _dragging = false;
    PointerEventData _data;
    Event<>::Token _phaseToken = 0;
};

}  // namespace engine
