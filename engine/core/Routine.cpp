/*
 * Drives coroutines from one wait to the next. Awaiting stores a Wait in the promise; Step tests
 * it against the engine's clock and resumes the coroutine once it is over. An awaited routine is
 * kept in its parent's promise and stepped through the parent, so only the outermost one needs
 * stepping from outside. The clock comes from Engine::Current(), both when a wait is made and when
 * it is tested.
 */
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this test a self-assignment would destroy the coroutine it is meant to keep.
    // Clearing the source leaves one owner to destroy the frame.
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

void Routine::Begin() {
    // Kind None means that no wait has been stored yet, so calling this on a routine already
    // waiting does nothing.
    if (_h && !_h.done() && _h.promise().wait.kind == Wait::Kind::None) Resume();
}

const Routine::Wait& Routine::CurrentWait() const {
    // Static because a reference to it is returned.
    static const Wait finished;
    if (Done()) return finished;
    const promise_type& p = _h.promise();
    return p.wait.kind == Wait::Kind::Child ? p.child->CurrentWait() : p.wait;
}

bool Routine::Step(bool endOfFrame) {
    if (Done()) return true;
    promise_type& p = _h.promise();
    if (p.wait.kind == Wait::Kind::Child) {
        if (!p.child->Step(endOfFrame)) return false;
        // The finished child is freed before the parent goes on, in the same step; the parent may
        // then await another one.
        p.child.reset();
        Resume();
        return Done();
    }
    if (!Ready(endOfFrame)) return false;
    Resume();
    return Done();
}

bool Routine::Ready(bool endOfFrame) const {
    const Wait& w = _h.promise().wait;
    const Time::State& clock = Engine::Current().Clock();
    switch (w.kind) {
        case Wait::Kind::None: return true;
        case Wait::Kind::EndOfFrame: return endOfFrame;
        // A wait begun in frame 5 is over in the frame pass of frame 6, even if it began in the
        // end-of-frame pass of frame 5.
        case Wait::Kind::Frame: return !endOfFrame && clock.frameCount > w.frame;
        case Wait::Kind::ScaledUntil: return !endOfFrame && clock.time >= w.until;
        case Wait::Kind::RealUntil: return !endOfFrame && clock.unscaledTime >= w.until;
        case Wait::Kind::Condition: return !endOfFrame && w.condition();
        case Wait::Kind::Child: return false;
    }
    return false;
}

void Routine::Resume() {
    promise_type& p = _h.promise();
    // Must come before the resume, during which the coroutine stores its next wait.
    p.wait = Wait{};
    _h.resume();
    // A routine that threw is already at its final suspension, so Done() is true; a parent
    // awaiting it goes on as after a normal end.
    if (!p.exception) return;
    try {
        std::rethrow_exception(std::exchange(p.exception, nullptr));
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

namespace detail {

Routine::Wait MakeWait(NextFrame) {
    auto w = Routine::Wait::Of(Routine::Wait::Kind::Frame);
    w.frame = Engine::Current().Clock().frameCount;
    return w;
}

Routine::Wait MakeWait(EndOfFrame) { return Routine::Wait::Of(Routine::Wait::Kind::EndOfFrame); }

Routine::Wait MakeWait(WaitForSeconds s) {
    auto w = Routine::Wait::Of(Routine::Wait::Kind::ScaledUntil);
    // The deadline is fixed when the wait begins: 2 seconds awaited at time 10 end at 12.
    w.until = Engine::Current().Clock().time + s.seconds;
    return w;
}

Routine::Wait MakeWait(WaitForSecondsRealtime s) {
    auto w = Routine::Wait::Of(Routine::Wait::Kind::RealUntil);
    w.until = Engine::Current().Clock().unscaledTime + s.seconds;
    return w;
}

Routine::Wait MakeWait(WaitUntil u) {
    auto w = Routine::Wait::Of(Routine::Wait::Kind::Condition);
    w.condition = std::move(u.condition);
    return w;
}

Routine::Wait MakeWait(WaitWhile u) {
    auto w = Routine::Wait::Of(Routine::Wait::Kind::Condition);
    w.condition = [c = std::move(u.condition)] { return !c(); };
    return w;
}

}  // namespace detail

bool RoutineHandle::Running() const {
    // The lock keeps the routine alive during the test; a routine already released counts as not
    // running.
    auto routine = _routine.lock();
    return routine && !routine->Done();
}

}  // namespace engine
