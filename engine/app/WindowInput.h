#pragma once
// SDL's events in a window turned into the engine's input and the app's life events. Mouse
// and touch become the one pointer of the event system (the first finger down owns it, and
// the mouse events SDL makes up from touches are ignored); Escape and Android's back key are
// the back key. Typed text and the editing keys (with the clipboard's paste) go to the
// control with the text focus.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class EventSystem;

class WindowInput {
public:
    enum class Happening { None, Quit, Pause, Resume, Resized, Redraw, TexturesLost };

    explicit WindowInput(EventSystem& events) : _events(events) {}
    // `pixelSize`: the drawable size; `pixelsPerPoint`: drawable pixels per window point.
    Happening Handle(const SDL_Event& event, Vec2 pixelSize, float pixelsPerPoint);

private:
    // True when the key is one a text field edits with.
    bool QueueEditing(int key, int modifiers);
    EventSystem& _events;
    bool _mouseDown = false;
    std::optional<std::int64_t> _finger;
};

}  // namespace engine
