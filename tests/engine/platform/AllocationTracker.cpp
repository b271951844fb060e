/*
 * Replaces the global operator new and delete with malloc and free, and notes the largest request
 * while a tracker is alive. The state is global, so requests from all threads count and trackers
 * must not overlap.
 */
#include "tests/engine/platform/AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> tracking{false};
std::atomic<size_t> largest{0};

}  // namespace

void* operator new(size_t size) {
    if (tracking.load(std::memory_order_relaxed)) {
        size_t seen = largest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop ends once this size is stored or a larger
        // one is found.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, which would look like a failure, so at least one byte is
    // requested.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace engine::platform_test {

AllocationTracker::AllocationTracker() {
    // Cleared before tracking starts, so no request is recorded and then lost.
    largest = 0;
    tracking = true;
}

AllocationTracker::~AllocationTracker() { tracking = false; }

size_t AllocationTracker::LargestRequest() const { return largest; }

}  // namespace engine::platform_test
