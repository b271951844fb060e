/*
 * Owns the started routines and steps them in list order. Start runs a routine to its first wait
 * and stores it only if it has not finished, and Step removes it when it ends. The list holds the
 * shared pointers while handles hold weak ones, so dropping an entry is what ends a routine early.
 * The wait queries let the caller find out whether the next frame is needed at once or only after
 * some time.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    auto shared = std::make_shared<Routine>(std::move(routine));
    RoutineHandle handle(shared);
    // Runs before the entry is added, so routines started by this first stretch come earlier in
    // the list.
    shared->Begin();
    if (!shared->Done()) _entries.push_back({owner, shared});
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto routine = handle._routine.lock();
    if (!routine) return;
    // Compares by identity, so other routines of the same owner stay.
    std::erase_if(_entries, [&](const Entry& e) { return e.routine == routine; });
}

void RoutineRunner::StopAll(const Component* owner) {
    std::erase_if(_entries, [owner](const Entry& e) { return e.owner == owner; });
}

bool RoutineRunner::NeedsEveryFrame() const {
    return std::ranges::any_of(_entries, [](const Entry& e) {
        // The innermost wait decides: a routine awaiting another that waits for seconds does not
        // need every frame.
        const auto kind = e.routine->CurrentWait().kind;
        return kind != Routine::Wait::Kind::ScaledUntil && kind != Routine::Wait::Kind::RealUntil;
    });
}

std::optional<double> RoutineRunner::SecondsUntilTimedWait(const Time::State& clock) const {
    std::optional<double> next;
    for (const Entry& e : _entries) {
        const Routine::Wait& w = e.routine->CurrentWait();
        std::optional<double> seconds;
        if (w.kind == Routine::Wait::Kind::RealUntil)
            seconds = w.until - clock.unscaledTime;
        else if (w.kind == Routine::Wait::Kind::ScaledUntil && clock.timeScale > 0)
            seconds = (w.until - clock.time) / clock.timeScale;
        // A wait already overdue counts as 0, not as a negative time.
        if (seconds && (!next || *seconds < *next)) next = std::max(0.0, *seconds);
    }
    return next;
}

void RoutineRunner::Clear() { _entries.clear(); }

void RoutineRunner::Step(bool endOfFrame) {
    // The snapshot keeps each routine alive while it runs, even when it stops itself or its
    // owner; routines started during the pass take their first step in the next one.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& e : snapshot) {
        auto stillRunning = [&](const Entry& x) { return x.routine == e.routine; };
        // An earlier routine of this pass may have stopped this one, so the live list is asked
        // again before each step.
        if (std::ranges::none_of(_entries, stillRunning)) continue;
        if (e.routine->Step(endOfFrame)) std::erase_if(_entries, stillRunning);
    }
}

std::size_t RoutineRunner::CountOwnedBy(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [owner](const Entry& entry) { return entry.owner == owner; }));
}

}  // namespace engine
