#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

// The positions waiting in a best-first search, by whole-number priority: the lowest priority
// first, and among equal priorities the one pushed last, which keeps a promising line going.
// Items are numbered 0, 1, 2, ... in the order they are first pushed; each is pushed once.
// A list per priority linked through the items makes a push or a pop a few steps with no
// allocation, where a heap would take log n comparisons.
class BucketQueue {
public:
    void Clear();
    bool Empty() const { return _size == 0; }
    void Push(std::uint32_t item, int priority);
    std::uint32_t Pop();

private:
    static constexpr std::uint32_t NONE = UINT32_MAX;

    // The last item pushed of each priority, from `_lowest` up.
    std::vector<std::uint32_t> _heads;
    // For each item, the item of its priority pushed before it.
    std::vector<std::uint32_t> _below;
    int _lowest = 0;
    // No item waits in a bucket below this one.
    std::size_t _first = 0;
    std::size_t _size = 0;
};

}  // namespace solver
