/*
 * Queues raw input and, in the engine's input phase, turns it into calls on handlers found by
 * walking up from the node under the pointer. The Queue methods only append; Dispatch takes the
 * whole batch in order and then checks for a long press. The state of the one primary gesture
 * (flags, weak node pointers and _data) is set up by PointerDown, updated by moves and cleared by
 * ResetPress. Typing, shortcuts and navigation depend on the text focus instead, and Back is
 * offered to the modal stack first.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

// Takes the first match in component order; an inactive or disabled one is passed over, so a later
// component of the same node can still answer.
template <class Handler>
Handler* HandlerOn(Node& node) {
    for (const auto& c : node.Components())
        if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->IsActiveAndEnabled())
            return handler;
    return nullptr;
}

// The first node from `from` up with a handler of any of the given kinds.
template <class... Handlers>
Node* NearestHandlerNode(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        if ((HandlerOn<Handlers>(*n) || ...)) return n;
    return nullptr;
}

std::weak_ptr<Node> WeakOf(Node* node) { return node ? node->Weak() : std::weak_ptr<Node>{}; }

// A node can be marked destroyed while something still owns it, so a successful lock alone does
// not make it a valid target. The result is a raw pointer that this function does not keep alive:
// look it up again after calling a handler.
Node* Alive(const std::weak_ptr<Node>& weak) {
    auto node = weak.lock();
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine), _modals(engine), _previous(current) {
    _phaseToken = _engine.inputPhase.Subscribe([this] { Dispatch(); });
    // A finger resting on the screen sends nothing: frames run on so that it is noticed.
    _busyToken = _engine.KeepBusyWhile([this] { return LongPressPending(); });
    current = this;
}

EventSystem::~EventSystem() {
    // Both callbacks capture this, so they have to be withdrawn before the object goes.
    _engine.inputPhase.Unsubscribe(_phaseToken);
    _engine.StopKeepingBusy(_busyToken);
    if (current == this) current = _previous;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::QueuePointerDown(Vec2 screen) { _queue.push_back({RawEvent::Kind::Down, screen}); }
void EventSystem::QueuePointerMove(Vec2 screen) { _queue.push_back({RawEvent::Kind::Move, screen}); }
void EventSystem::QueuePointerUp(Vec2 screen) { _queue.push_back({RawEvent::Kind::Up, screen}); }
void EventSystem::QueueSecondaryDown(Vec2 screen) { _queue.push_back({RawEvent::Kind::SecondaryDown, screen}); }
void EventSystem::QueueSecondaryUp(Vec2 screen) { _queue.push_back({RawEvent::Kind::SecondaryUp, screen}); }
void EventSystem::QueueBack() { _queue.push_back({RawEvent::Kind::Back, {}}); }
void EventSystem::QueueShortcut(std::string name) { _queue.push_back({RawEvent::Kind::Shortcut, {}, std::move(name)}); }
void EventSystem::QueueNavigation(NavigationKey key, bool alsoEdits) {
    RawEvent e{RawEvent::Kind::Navigation, {}};
    e.navigation = key;
    e.alsoEdits = alsoEdits;
    _queue.push_back(std::move(e));
}
void EventSystem::QueueText(std::string utf8) { _queue.push_back({RawEvent::Kind::Text, {}, std::move(utf8)}); }
void EventSystem::QueueEditKey(EditKey key, bool extend) { _queue.push_back({RawEvent::Kind::Key, {}, {}, key, extend}); }

void EventSystem::SetTextFocus(Node* node, ITextInputHandler* handler) {
    ITextInputHandler* previous = FocusedText();
    // A null handler goes on past this test, so that clearing also drops a focus whose node has
    // been destroyed.
    if (previous == handler && handler) return;
    const bool wasWanted = previous != nullptr;
    _textFocus = node ? handler : nullptr;
    _textFocusNode = WeakOf(node);
    // Called after the fields have changed, so a control that asks HasTextFocus from here already
    // gets false.
    if (previous) previous->OnTextFocusLost();
    // Fires only between some focus and none: moving from one live field to another leaves the
    // platform's text input as it is.
    if (wasWanted != (_textFocus != nullptr)) textInputWanted.Invoke(_textFocus != nullptr);
}

void EventSystem::ClearTextFocus(const ITextInputHandler* handler) {
    // Only the present holder can clear the focus, so a control that lost it earlier does not take
    // it from its successor.
    if (handler && _textFocus == handler) SetTextFocus(nullptr, nullptr);
}

bool EventSystem::HasTextFocus(const ITextInputHandler* handler) const { return handler && FocusedText() == handler; }

ITextInputHandler* EventSystem::FocusedText() const {
    // A control destroyed with the focus simply loses it.
    return Alive(_textFocusNode) ? _textFocus : nullptr;
}

Node* EventSystem::HitTest(Vec2 screen) const {
    const auto items = DrawOrder::Collect(_engine.Scenes());
    // Walks the items from last to first, since what is drawn last lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->clip && !it->clip->Contains(screen)) continue;
        if (it->blocksRaycasts && it->graphic->raycastTarget && it->graphic->IsRaycastHit(screen)) {
            Node* hit = it->graphic->GetNode();
            // The search ends at the first hit even when the modal stack refuses it: a touch does
            // not fall through to a graphic below.
            return _modals.AllowsTouch(hit) ? hit : nullptr;
        }
    }
    return nullptr;
}

void EventSystem::Dispatch() {
    // Input queued by a handler waits for the next frame.
    std::deque<RawEvent> events;
    events.swap(_queue);
    bool editTaken = false;  // the last edit key went to a text field
    for (const RawEvent& e : events) {
        switch (e.kind) {
            case RawEvent::Kind::Down: PointerDown(e.position); break;
            case RawEvent::Kind::Move: PointerMove(e.position); break;
            case RawEvent::Kind::Up: PointerUp(e.position); break;
            case RawEvent::Kind::SecondaryDown: SecondaryDown(e.position); break;
            case RawEvent::Kind::SecondaryUp: SecondaryUp(e.position); break;
            case RawEvent::Kind::Back:
                if (!_modals.DeliverBack()) backPressed.Invoke();
                break;
            case RawEvent::Kind::Text:
                if (ITextInputHandler* focus = FocusedText()) focus->OnTextInput(e.text);
                break;
            case RawEvent::Kind::Key:
                // Noted before the call, because the handler may give up the focus on this very
                // key. For an Enter queued as Submit and then as Activate, the field may end its
                // focus on the first; editTaken still holds the second back.
                editTaken = FocusedText() != nullptr;
                if (editTaken) FocusedText()->OnEditKey(e.key, e.extend);
                break;
            case RawEvent::Kind::Shortcut:
                if (!FocusedText()) shortcutPressed.Invoke(e.text);
                break;
            case RawEvent::Kind::Navigation:
                // An Enter that submitted a field (and ended its focus) presses no button too.
                if (!FocusedText() && !(e.alsoEdits && editTaken)) navigationPressed.Invoke(e.navigation);
                break;
        }
    }
    // Comes after the batch, so a release or a long enough move queued for this frame prevents the
    // long press.
    CheckLongPress();
}

// Also polled by the engine through KeepBusyWhile, so it goes false as soon as the press ends,
// passes the threshold or has fired. Only the nearest secondary handler above the press is asked;
// one that declines is not passed over for another further up.
bool EventSystem::LongPressPending() const {
    if (!_down || _pastThreshold || _longPressed) return false;
    auto* handler = [&]() -> ISecondaryPressHandler* {
        Node* node = NearestHandlerNode<ISecondaryPressHandler>(Alive(_pressHit));
        return node ? HandlerOn<ISecondaryPressHandler>(*node) : nullptr;
    }();
    return handler && handler->TakesLongPress();
}

void EventSystem::CheckLongPress() {
    if (!LongPressPending() || Time::unscaledTime() - _pressTime < longPressSeconds) return;
    // Setting _pastThreshold as well keeps later moves from starting a drag; _longPressed sends
    // the release down its own path.
    _longPressed = _pastThreshold = true;
    SecondaryDown(_data.pressPosition);
}

void EventSystem::MoveTo(Vec2 screen) {
    // Has to be computed before the position is overwritten.
    _data.delta = screen - _data.position;
    _data.position = screen;
    _data.hovered = HitTest(screen);
    _data.pressed = Alive(_pressed);
    _data.dragged = Alive(_dragged);
}

void EventSystem::PointerDown(Vec2 screen) {
    // A press without a release (focus lost mid-gesture) is released where it was.
    if (_down) PointerUp(_data.position);
    _down = true;
    _longPressed = false;
    _pressTime = Time::unscaledTime();
    pointerPressed.Invoke();
    _data = PointerEventData{};
    _data.position = _data.pressPosition = screen;
    Node* hit = HitTest(screen);
    _data.hovered = hit;
    _pressHit = WeakOf(hit);
    // Done before the press is delivered, so a control that takes the focus in its OnPointerDown
    // keeps it.
    if (Node* focused = Alive(_textFocusNode); focused && !(hit && hit->IsChildOf(focused)))
        SetTextFocus(nullptr, nullptr);
    // A pointer-down handler anywhere up the tree is preferred to a nearer click handler, which is
    // the fallback.
    Node* pressed = NearestHandlerNode<IPointerDownHandler>(hit);
    if (!pressed) pressed = NearestHandlerNode<IPointerClickHandler>(hit);
    _pressed = WeakOf(pressed);
    _data.pressed = pressed;
    if (pressed)
        if (auto* handler = HandlerOn<IPointerDownHandler>(*pressed)) handler->OnPointerDown(_data);
}

void EventSystem::BeginDrag() {
    // Searches from what was under the press, since the pointer may have left it by the time the
    // threshold is reached.
    Node* target = NearestHandlerNode<IBeginDragHandler, IDragHandler>(Alive(_pressHit));
    if (!target) return;
    _dragged = WeakOf(target);
    _dragging = true;
    _data.dragged = target;
    if (auto* handler = HandlerOn<IBeginDragHandler>(*target)) handler->OnBeginDrag(_data);
    // The begin handler may cancel (clear `dragged`) or hand the drag to another node.
    _dragged = WeakOf(_data.dragged);
    _dragging = _data.dragged != nullptr;
}

void EventSystem::PointerMove(Vec2 screen) {
    if (!_down) return;
    MoveTo(screen);
    // With a threshold of 10, a move of (6, 8) from the press has length 10 and starts the drag.
    // Moving back afterwards does not make the press a tap again.
    if (!_pastThreshold && (screen - _data.pressPosition).Length() >= dragThreshold) {
        _pastThreshold = true;
        BeginDrag();
    }
    if (!_dragging) return;
    // The move that began the drag gets here too, so OnBeginDrag is followed at once by an OnDrag,
    // on the node the begin handler settled on.
    if (Node* dragged = Alive(_dragged)) {
        _data.dragged = dragged;
        if (auto* handler = HandlerOn<IDragHandler>(*dragged)) handler->OnDrag(_data);
    }
}

void EventSystem::PointerUp(Vec2 screen) {
    if (!_down) return;
    MoveTo(screen);
    // After a long press the pressed node still gets its pointer-up, then the secondary handler
    // its release; no click or drop follows.
    if (_longPressed) {
        if (Node* pressed = Alive(_pressed))
            if (auto* handler = HandlerOn<IPointerUpHandler>(*pressed)) handler->OnPointerUp(_data);
        SecondaryUp(screen);
        ResetPress();
        return;
    }
    if (!_pastThreshold) {
        const float now = Time::unscaledTime();
        // With the default limits, taps at 1.0 s and 1.3 s whose presses lie 15 pixels apart make
        // a double click: 0.3 is within 0.4 and 15 within 20.
        const bool second = _lastTapTime && now - *_lastTapTime <= doubleClickSeconds &&
                            (_data.pressPosition - _lastTapPosition).Length() <= 2 * dragThreshold;
        _data.clickCount = second ? 2 : 1;
        // A third tap starts the count again.
        _lastTapTime = second ? std::nullopt : std::optional<float>(now);
        _lastTapPosition = _data.pressPosition;
    }
    if (Node* pressed = Alive(_pressed)) {
        if (auto* handler = HandlerOn<IPointerUpHandler>(*pressed)) handler->OnPointerUp(_data);
        // The nearest click handler under the release must be the pressed node itself, so sliding
        // off a button before letting go does not click it.
        if (!_pastThreshold && NearestHandlerNode<IPointerClickHandler>(_data.hovered) == pressed)
            if (auto* handler = HandlerOn<IPointerClickHandler>(*pressed)) handler->OnPointerClick(_data);
    }
    if (_dragging) {
        if (Node* dragged = Alive(_dragged)) {
            _data.dragged = dragged;
            if (Node* target = NearestHandlerNode<IDropHandler>(_data.hovered))
                HandlerOn<IDropHandler>(*target)->OnDrop(_data);
            // Looked up again because the drop handler may have destroyed the dragged node.
            if (Node* stillDragged = Alive(_dragged))
                if (auto* handler = HandlerOn<IEndDragHandler>(*stillDragged)) handler->OnEndDrag(_data);
        }
    }
    // Comes last, so IsPointerDown and IsDragging still describe the gesture while the release
    // handlers run.
    ResetPress();
}

void EventSystem::SecondaryDown(Vec2 screen) {
    // Releases an unfinished press first, so its handler is not left without a release when the
    // target changes.
    if (Alive(_secondaryPressed)) SecondaryUp(screen);
    // Uses event data of its own, so a secondary press during a drag leaves the primary gesture's
    // _data alone.
    PointerEventData data;
    data.position = data.pressPosition = screen;
    data.hovered = HitTest(screen);
    Node* target = NearestHandlerNode<ISecondaryPressHandler>(data.hovered);
    _secondaryPressed = WeakOf(target);
    data.pressed = target;
    if (target) HandlerOn<ISecondaryPressHandler>(*target)->OnSecondaryPress(data);
}

void EventSystem::SecondaryUp(Vec2 screen) {
    // Emptied before the handler runs, so a nested call cannot deliver the same release twice.
    Node* target = Alive(std::exchange(_secondaryPressed, {}));
    if (!target) return;
    PointerEventData data;
    data.position = screen;
    data.hovered = HitTest(screen);
    data.pressed = target;
    // A handler disabled meanwhile still hears the release, or what it showed would stay.
    for (const auto& c : target->Components())
        if (auto* handler = dynamic_cast<ISecondaryPressHandler*>(c.get())) {
            handler->OnSecondaryRelease(data);
            return;
        }
}

// Leaves _longPressed alone: PointerDown clears it, and until then _down being false rules out
// another long press.
void EventSystem::ResetPress() {
    _down = _pastThreshold = _dragging = false;
    _pressHit.reset();
    _pressed.reset();
    _dragged.reset();
}

}  // namespace engine
