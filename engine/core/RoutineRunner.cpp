#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    auto shared = std::make_shared<Routine>(std::move(routine));
    RoutineHandle handle(shared);
    shared->Begin();
    if (!shared->Done()) _entries.push_back({owner, shared});
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto routine = handle._routine.lock();
    if (!routine) return;
    std::erase_if(_entries, [&](const Entry& e) { return e.routine == routine; });
}

void RoutineRunner::StopAll(const Component* owner) {
    std::erase_if(_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void RoutineRunner::Clear() { _entries.clear(); }

void RoutineRunner::Step(bool endOfFrame) {
    // The snapshot keeps each routine alive while it runs, even when it stops itself or its
    // owner; routines started during the pass take their first step in the next one.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& e : snapshot) {
        auto stillRunning = [&](const Entry& x) { return x.routine == e.routine; };
        if (std::ranges::none_of(_entries, stillRunning)) continue;
        if (e.routine->Step(endOfFrame)) std::erase_if(_entries, stillRunning);
    }
}

}  // namespace engine
