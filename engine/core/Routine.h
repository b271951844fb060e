#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning Routine that
// co_awaits one of the waits below; the engine resumes it when the wait is over:
//   co_await NextFrame{};               the next frame
//   co_await EndOfFrame{};              after this frame's rendering
//   co_await WaitForSeconds{s};         s seconds of scaled time
//   co_await WaitForSecondsRealtime{s}; s seconds of real time
//   co_await WaitUntil{[]{ return ...; }};
//   co_await WaitWhile{[]{ return ...; }};
//   co_await SomeOtherRoutine();        runs the other routine to its end first
// The awaited routine starts at once; when it ends without waiting, the caller goes on in
// the same step. An exception escaping a routine ends it and is logged.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for at its current suspension point.
    struct Wait {
        enum class Kind { None, Frame, EndOfFrame, ScaledUntil, RealUntil, Condition, Child };
        Kind kind = Kind::None;
        int frame = 0;          // Frame: resume in a later frame than this
        double until = 0;       // ScaledUntil / RealUntil
        std::function<bool()> condition;  // Condition: resume when true
        static Wait Of(Kind k) {
            Wait w;
            w.kind = k;
            return w;
        }
    };

    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> child;  // Child: the routine being awaited
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        template <class W>
        auto await_transform(W w);
        auto await_transform(Routine child);
    };
    struct ChildAwaiter;

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.done(); }
    // Resumes when the current wait is over. `endOfFrame` is true only in the engine's
    // end-of-frame pass. Returns true when the routine has finished.
    bool Step(bool endOfFrame);
    // Runs the routine from its start to its first wait (the engine does this when it starts).
    void Begin();
    // What the innermost awaited routine waits for (None when finished).
    const Wait& CurrentWait() const;

private:
    explicit Routine(Handle h) : _h(h) {}
    bool Ready(bool endOfFrame) const;
    void Resume();
    Handle _h;
};

namespace detail {
struct SetWait {
    Routine::Wait wait;
    Routine::promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { promise->wait = std::move(wait); }
    void await_resume() const noexcept {}
};
Routine::Wait MakeWait(NextFrame);
Routine::Wait MakeWait(EndOfFrame);
Routine::Wait MakeWait(WaitForSeconds);
Routine::Wait MakeWait(WaitForSecondsRealtime);
Routine::Wait MakeWait(WaitUntil);
Routine::Wait MakeWait(WaitWhile);
}  // namespace detail

template <class W>
auto Routine::promise_type::await_transform(W w) {
    return detail::SetWait{detail::MakeWait(std::move(w)), this};
}

struct Routine::ChildAwaiter {
    Routine child;
    promise_type* promise;
    bool await_ready() {
        child.Begin();
        return child.Done();
    }
    void await_suspend(std::coroutine_handle<>) {
        promise->wait = Wait::Of(Wait::Kind::Child);
        promise->child = std::make_unique<Routine>(std::move(child));
    }
    void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(Routine child) { return ChildAwaiter{std::move(child), this}; }

// A started routine as seen by its owner: lets it test for completion or stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> r) : _routine(std::move(r)) {}
    bool Running() const;
private:
    friend class RoutineRunner;
    std::weak_ptr<Routine> _routine;
};

}  // namespace engine
