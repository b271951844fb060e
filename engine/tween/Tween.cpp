#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A tween of nothing: a timer that only has a delay and callbacks.
class CallbackTween : public Tween {
public:
    CallbackTween() : Tween(0) {}

protected:
    void Apply(float, int) override {}
};

void RunCallback(const std::function<void()>& callback, const char* which) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's ") + which + " callback threw: " + e.what());
    }
}

}  // namespace

Tween* Tween::SetDelay(float seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return this;
}

Tween* Tween::SetEase(Ease ease) {
    _ease = ease;
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return this;
}

Tween* Tween::SetRelative(bool relative) {
    _relative = relative;
    return this;
}

Tween* Tween::SetUpdate(bool unscaledTime) {
    _unscaled = unscaledTime;
    return this;
}

Tween* Tween::SetId(std::string tag) {
    _id = std::move(tag);
    return this;
}

Tween* Tween::SetTarget(const void* target) {
    _target = target;
    return this;
}

Tween* Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return this;
}

Tween* Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return this;
}

bool Tween::IsPlaying() const { return IsActive() && _begun; }

float Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(_loops);
}

bool Tween::Advance(float dt) {
    if (!IsActive()) return true;
    Goto(_elapsed + dt, true);
    return !IsActive();
}

void Tween::Goto(double elapsed, bool runCallbacks) {
    if (_killed) return;
    const double previous = _elapsed;
    _elapsed = elapsed;
    const double t = _elapsed - _delay;
    const bool atEnd = t >= 0 && (_duration <= 0 || (_loops >= 0 && t >= double(_duration) * _loops));
    if (!atEnd) _completed = false;  // a sequence moved it back from its end
    if (t < 0) {
        // Moved back before its start (a sequence going backwards): the start value, once,
        // so that it does not fight an earlier tween of the same value.
        if (_begun && previous - _delay >= 0) ApplyLoopPosition(0, 0);
        return;
    }
    if (!_begun) {
        _begun = true;
        Begin();
    }
    if (atEnd) {
        if (_completed) return;
        ApplyEnd();
        if (runCallbacks && IsActive()) RunCallback(_onUpdate, "update");
        Finish(runCallbacks);
        return;
    }
    const int loop = static_cast<int>(t / _duration);
    if (loop > _loop) {
        // Close the loop being left at its end, so a sequence passes what lies before it.
        ApplyLoopPosition(1, _loop);
        if (!IsActive()) return;
        _loop = loop;
        OnLoopStart();
    } else if (loop < _loop) {
        _loop = loop;
    }
    ApplyLoopPosition((t - double(_duration) * loop) / _duration, loop);
    if (runCallbacks && IsActive()) RunCallback(_onUpdate, "update");
}

void Tween::ApplyLoopPosition(double inLoop, int loop) {
    const float x = static_cast<float>(inLoop);
    switch (_loopType) {
        case LoopType::Restart: Apply(Evaluate(_ease, x), 0); break;
        case LoopType::Incremental: Apply(Evaluate(_ease, x), loop); break;
        case LoopType::Yoyo: Apply(Evaluate(_ease, loop % 2 == 0 ? x : 1 - x), 0); break;
    }
}

void Tween::ApplyEnd() {
    _loop = _loops > 0 ? _loops - 1 : 0;
    ApplyLoopPosition(1, _loop);
}

void Tween::Rewind() {
    if (_killed) return;
    _completed = false;
    _elapsed = -1;  // before its start, where the start value is already shown
    _loop = 0;
    if (_begun) ApplyLoopPosition(0, 0);
}

void Tween::Complete() {
    if (!IsActive()) return;
    if (!_begun) {
        _begun = true;
        Begin();
    }
    ApplyEnd();
    Finish(true);
}

void Tween::Kill(bool complete) {
    if (complete)
        Complete();
    else
        _killed = true;
}

void Tween::Finish(bool runCallbacks) {
    // Marked first: a callback that completes this tween again (or its tag) finds it done.
    if (!IsActive()) return;
    _completed = true;
    if (runCallbacks) RunCallback(_onComplete, "completion");
}

TweenPtr DelayedCall(float delay, std::function<void()> callback) {
    auto t = std::make_shared<CallbackTween>();
    t->SetDelay(delay)->SetEase(Ease::Linear)->OnComplete(std::move(callback));
    TweenRegistry::Current().Add(t);
    return t;
}

}  // namespace engine
