#pragma once
// An animation of one value over time. Tweens are created through To() or the shortcuts and
// live in the engine's registry until they complete or are killed; the returned handle stays
// valid (IsActive() turns false). Options are set fluently right after creation:
//   To<float>(get, set, 1.f, 0.25f)->SetEase(Ease::OutSine)->SetId("tag")->OnComplete(f);
// The start value is read when the tween starts (after its delay).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween* SetDelay(float seconds);
    Tween* SetEase(Ease ease);
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween* SetRelative(bool relative = true);                      // end = start + end value
    Tween* SetUpdate(bool unscaledTime);                           // true: real time
    Tween* SetId(std::string tag);
    Tween* SetTarget(const void* target);
    Tween* OnComplete(std::function<void()> callback);
    Tween* OnUpdate(std::function<void()> callback);

    // Jumps to the end state and runs the completion steps (once; nothing if already done,
    // also when called again from inside a completion callback). An endless tween ends at
    // the end of its first loop.
    void Complete();
    // Stops where it is; with complete=true behaves as Complete().
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed && !_completed; }  // not yet completed or killed
    bool IsPlaying() const;                                    // active and past its delay
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    const std::string& Id() const { return _id; }
    const void* Target() const { return _target; }
    bool UsesUnscaledTime() const { return _unscaled; }
    Ease GetEase() const { return _ease; }
    int Loops() const { return _loops; }

    // Advances by dt seconds (the registry or an owning sequence calls it). Returns true
    // when the tween has finished.
    bool Advance(float dt);
    // Places the tween at `elapsed` seconds after its creation, delay included (sequences
    // use it, also to go back). Reaching the end completes it.
    void Goto(double elapsed, bool runCallbacks);
    // Total length including delay and loops; infinite for endless loops.
    float FullDuration() const;

protected:
    explicit Tween(float duration) : _duration(duration) {}
    // Reads the start value; called once when the tween starts (after the delay).
    virtual void Begin() {}
    // Applies eased progress p (0..1, may overshoot); `loop` is the number of whole loops
    // already added on top of the start value (non-zero only for incremental loops).
    virtual void Apply(float p, int loop) = 0;
    // A new loop begins (sequences rewind their contents).
    virtual void OnLoopStart() {}
    // Visits the tweens this one drives (a sequence's contents), for the registry's queries.
    virtual void ForEachChild(const std::function<void(Tween&)>&) {}
    bool _relative = false;

private:
    void ApplyLoopPosition(double inLoop, int loop);  // inLoop: 0..1 through loop `loop`
    void ApplyEnd();
    void Finish(bool runCallbacks);
    void Rewind();  // back to its start, to play again (a looping sequence's contents)
    float _duration;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    std::string _id;
    const void* _target = nullptr;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    bool _killed = false;
    bool _completed = false;
    bool _begun = false;
    double _elapsed = 0;  // seconds since creation, delay included (negative: rewound)
    int _loop = 0;        // the loop being played
    bool _inSequence = false;
    bool _registered = false;  // held by the registry
    friend class TweenRegistry;
    friend class Sequence;
};

// A value tween through a getter and a setter.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(duration), _get(std::move(get)), _set(std::move(set)), _end(end) {}

protected:
    void Begin() override {
        _start = _get();
        _to = _relative ? _start + _end : _end;
    }
    void Apply(float p, int loop) override {
        const T span = _to - _start;
        _set(Lerp(_start, _to, p) + span * static_cast<float>(loop));
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _end, _start{}, _to{};
};

// Registers a new tween of any value with Lerp(T, T, float), operator+, operator- and
// operator*(float): float, Vec2 and Color.
template <class T>
std::shared_ptr<Tween> To(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                          float duration);

// A tween of nothing: only its delay, duration and callbacks (a timer).
TweenPtr DelayedCall(float delay, std::function<void()> callback);

}  // namespace engine

#include "engine/tween/TweenRegistry.h"

template <class T>
std::shared_ptr<engine::Tween> engine::To(std::function<T()> getter, std::function<void(T)> setter,
                                          T endValue, float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
    TweenRegistry::Current().Add(t);
    return t;
}
