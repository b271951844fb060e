#pragma once
// Keeps the started routines, each with its owning component, and steps them in frame order.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void Clear();
    // The frame pass (step 4) or the end-of-frame pass (step 6).
    void Step(bool endOfFrame);
    bool Empty() const { return _entries.empty(); }
    // True when some routine must be looked at every frame (a frame, the end of a frame or a
    // condition); routines waiting for seconds only need the engine when their time comes.
    bool NeedsEveryFrame() const;
    // Unscaled seconds until the first timed wait ends, if any can end.
    std::optional<double> SecondsUntilTimedWait(const Time::State& clock) const;
    std::size_t Count() const { return _entries.size(); }
    std::size_t CountOwnedBy(const Component* owner) const;

private:
    struct Entry {
        Component* owner;
        std::shared_ptr<Routine> routine;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
