/*
 * Places tweens and callbacks on a shared timeline and plays them from the sequence's own
 * progress. The building calls funnel into Place, which keeps items sorted by start, and Extend,
 * which grows the length. While playing, Apply turns progress into a timeline position and hands
 * each child its local time; OnLoopStart resets the contents between loops.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    // Any other ease would bend the time of the tweens inside, on top of their own eases.
    s->SetEase(Ease::Linear);
    TweenRegistry::Current().Add(s);
    return s;
}

Sequence* Sequence::Append(TweenPtr tween) { return Insert(_duration, std::move(tween)); }

// After appending a 2-second tween at 0, a joined 3-second one also starts at 0, and the next
// Append starts at 3.
Sequence* Sequence::Join(TweenPtr tween) {
    const float start = _lastPlacedStart;
    Insert(start, std::move(tween));
    return this;
}

Sequence* Sequence::Insert(float atTime, TweenPtr tween) {
    if (!tween || tween.get() == this) {
        Log::Error("Sequence: a missing tween or the sequence itself cannot be placed in it");
        return this;
    }
    // An endless tween has infinite length, which would push the end of the timeline to infinity.
    if (tween->_loops < 0) {
        Log::Error("Sequence: an endless tween is placed with one loop");
        tween->_loops = 1;
    }
    TweenRegistry::Current().Remove(tween.get());
    tween->_inSequence = true;
    // Delay and loops count: placed at 1 with delay 0.5 and two loops of 2 seconds, it ends at
    // 5.5. Computed before the pointer is moved away.
    const float end = atTime + tween->FullDuration();
    Place({atTime, std::move(tween), {}});
    Extend(end);
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    _lastPlacedStart = _duration;
    Extend(_duration + std::max(0.f, seconds));
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.f, seconds);
    for (Item& item : _items) item.start += seconds;
    // Shifted with the items, so a following Join still lines up with the last one placed.
    _lastPlacedStart += seconds;
    _duration += seconds;
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence* Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Place({atTime, nullptr, std::move(callback)});
    Extend(atTime);
    return this;
}

void Sequence::Place(Item item) {
    _lastPlacedStart = item.start;
    // Inserting after equal starts makes items placed at the same time play in the order they were
    // added.
    auto at = std::ranges::upper_bound(_items, item.start, {}, &Item::start);
    _items.insert(at, std::move(item));
}

void Sequence::Extend(float end) { _duration = std::max(_duration, end); }

void Sequence::Apply(float p, int) {
    const double position = double(p) * _duration;
    const bool backward = _loopType == LoopType::Yoyo && _loop % 2 == 1;
    // Any callback may kill or complete this sequence; it then stops placing its contents.
    for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
        Item& item = _items[i];
        if (item.tween) {
            // At position 2.5 an item starting at 1 is sent to 1.5. Items not yet reached get a
            // negative time, which Goto treats as before their start.
            item.tween->Goto(position - item.start, !backward);
        } else if (!backward && !item.fired && position >= item.start) {
            // Marked before the call, so a callback that completes the sequence is not fired a
            // second time.
            item.fired = true;
            try {
                item.callback();
            } catch (const std::exception& e) {
                Log::Error(std::string("A sequence callback threw: ") + e.what());
            }
        }
    }
}

void Sequence::OnLoopStart() {
    // Going back and forth, the way back leaves everything at its start already.
    if (_loopType == LoopType::Yoyo && _loop % 2 == 1) return;
    // Rewound in reverse, so the earliest tween of a value leaves its start value last.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween)
            it->tween->Rewind();
        else
            it->fired = false;
    }
}

void Sequence::ForEachChild(const std::function<void(Tween&)>& visit) {
    for (Item& item : _items)
        if (item.tween) visit(*item.tween);
}

}  // namespace engine
