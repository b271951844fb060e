#pragma once
// Turns raw pointer input into press, tap, drag and drop events on display nodes, during the
// engine's input phase. The hit test takes the topmost active graphic that is a touch target
// and not inside an opacity group that lets touches through (see DrawOrder).
//
// A press goes to the pointer-down handler under the pointer (or, with none, is held by the
// click handler there); every release goes to the pointer-up handler of the press. A release
// that has not moved dragThreshold pixels from the press is a tap: it also reaches the click
// handler when the release is over the handler the press went to. Reaching the threshold
// begins a drag on the nearest drag handler from the node under the press up (its begin
// handler may cancel by clearing `dragged`); moves then go to it, and the release delivers a
// drop to the handler under the pointer (found afresh) and then ends the drag. Nodes are held
// weakly: one destroyed meanwhile simply gets no more events. A tap that follows a tap within
// doubleClickSeconds and near its spot carries a click count of 2 (a double click), whatever
// it lands on. The secondary button's press and release go to the secondary-press handler
// under the press.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/TextInputHandler.h"
#include "engine/ui/ModalStack.h"

namespace engine {

class Engine;

// The keys that walk through a window's buttons: Tab and the arrows, Enter and Space.
enum class NavigationKey { Next, Previous, Activate };

class EventSystem {
public:
    // Subscribes to the engine's input phase; the engine must outlive it. Becomes current.
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    // The most recently created event system still alive, or none.
    static EventSystem* Current();

    // Raw input from the platform, in screen pixels; dispatched at the next input phase.
    void QueuePointerDown(Vec2 screen);
    void QueuePointerMove(Vec2 screen);
    void QueuePointerUp(Vec2 screen);
    void QueueSecondaryDown(Vec2 screen);
    void QueueSecondaryUp(Vec2 screen);
    void QueueBack();
    // Typing, for the control with the text focus; dispatched with the pointer events.
    void QueueText(std::string utf8);
    void QueueEditKey(EditKey key, bool extend = false);
    // A key for the screen: a letter or a digit, "ctrl+" before it with the control key held
    // ("ctrl+shift+" with shift too).
    void QueueShortcut(std::string name);
    // `alsoEdits`: the same press was queued as an edit key just before (Enter, the arrows);
    // a text field that takes that edit takes the press, and it navigates nothing.
    void QueueNavigation(NavigationKey key, bool alsoEdits = false);

    // Gives the text focus to `handler` on `node` (a press outside the node takes it away);
    // none clears it. The platform shows its text input (the on-screen keyboard on a phone)
    // while some control has the focus: textInputWanted tells it when that changes.
    void SetTextFocus(Node* node, ITextInputHandler* handler);
    void ClearTextFocus(const ITextInputHandler* handler);
    bool HasTextFocus(const ITextInputHandler* handler) const;
    Event<bool> textInputWanted;
    // Text a control copied or cut, for the platform's clipboard.
    Event<const std::string&> textCopied;

    float dragThreshold = 10;  // pixels
    // Two taps this close in time (real seconds) and within twice the drag threshold.
    float doubleClickSeconds = 0.4f;
    // A press held this long (real seconds) without moving past the drag threshold reaches a
    // secondary-press handler that takes long presses.
    float longPressSeconds = 0.5f;
    // Every press of the pointer, before it reaches what is under it.
    Event<> pointerPressed;
    // The back key (Escape on desktop) when no layer of the modal stack took it.
    Event<> backPressed;
    // A shortcut key ("u", "ctrl+z", "1") while no control has the text focus.
    Event<const std::string&> shortcutPressed;
    // A navigation key while no control has the text focus (there the arrows and Enter edit).
    Event<NavigationKey> navigationPressed;
    ModalStack& Modals() { return _modals; }

    // Topmost touch target under a screen point, or none; none also when the modal stack
    // keeps that target from being touched.
    Node* HitTest(Vec2 screen) const;
    bool IsPointerDown() const { return _down; }
    bool IsDragging() const { return _dragging; }

private:
    void Dispatch();
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BeginDrag();
    void MoveTo(Vec2 screen);
    void ResetPress();
    void SecondaryDown(Vec2 screen);
    void SecondaryUp(Vec2 screen);
    void CheckLongPress();
    bool LongPressPending() const;

    ITextInputHandler* FocusedText() const;

    struct RawEvent {
        enum class Kind { Down, Move, Up, SecondaryDown, SecondaryUp, Back, Text, Key, Shortcut, Navigation } kind;
        Vec2 position;
        std::string text = {};
        EditKey key = EditKey::Submit;
        bool extend = false;
        NavigationKey navigation = NavigationKey::Next;
        bool alsoEdits = false;
    };
    Engine& _engine;
    ModalStack _modals;
    std::deque<RawEvent> _queue;
    bool _down = false;
    bool _pastThreshold = false;  // the press can no longer be a tap
    bool _dragging = false;
    std::weak_ptr<Node> _pressHit;  // what was under the press
    std::weak_ptr<Node> _pressed;   // the node whose handler got the press
    std::weak_ptr<Node> _dragged;
    PointerEventData _data;
    // The last tap, for telling a double click.
    std::optional<float> _lastTapTime;
    Vec2 _lastTapPosition;
    std::weak_ptr<Node> _secondaryPressed;
    float _pressTime = 0;
    bool _longPressed = false;  // the press went to a secondary handler: it ends as its release
    std::weak_ptr<Node> _textFocusNode;
    ITextInputHandler* _textFocus = nullptr;
    Event<>::Token _phaseToken = 0;
    std::uint64_t _busyToken = 0;  // the engine's, while a press may become a long press
    EventSystem* _previous = nullptr;
};

}  // namespace engine
