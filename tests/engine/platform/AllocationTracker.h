#pragma once
// Records the largest single allocation requested while it lives (the test binary replaces
// the global operator new), to show that no length field read from a file is trusted before it
// is checked.
#include <cstddef>

namespace engine::platform_test {

class AllocationTracker {
public:
    AllocationTracker();
    ~AllocationTracker();
    AllocationTracker(const AllocationTracker&) = delete;
    AllocationTracker& operator=(const AllocationTracker&) = delete;

    size_t LargestRequest() const;
};

}  // namespace engine::platform_test
