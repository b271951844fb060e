/*
 * Keeps one linked stack of items per priority; bucket b holds the stack of priority _lowest + b.
 */
#include "solver/BucketQueue.h"

#include <algorithm>

namespace solver {

void BucketQueue::Clear() {
    _heads.clear();
    _below.clear();
    _lowest = 0;
    _first = 0;
    _size = 0;
}

void BucketQueue::Push(std::uint32_t item, int priority) {
    if (_heads.empty()) _lowest = priority;
    if (priority < _lowest) {
        // With _lowest at 10, a push of priority 7 puts three empty buckets in front, so _first
        // moves up by 3 to stay on its bucket.
        _heads.insert(_heads.begin(), static_cast<std::size_t>(_lowest - priority), NONE);
        _first += static_cast<std::size_t>(_lowest - priority);
        _lowest = priority;
    }
    const auto bucket = static_cast<std::size_t>(priority - _lowest);
    if (bucket >= _heads.size()) _heads.resize(bucket + 1, NONE);
    if (item >= _below.size()) _below.resize(std::max<std::size_t>(item + 1, 2 * _below.size()));
    _below[item] = _heads[bucket];
    _heads[bucket] = item;
    if (bucket < _first) _first = bucket;
    ++_size;
}

// Needs a queue that is not empty: the scan stops only at a filled bucket.
std::uint32_t BucketQueue::Pop() {
    while (_heads[_first] == NONE) ++_first;
    const std::uint32_t item = _heads[_first];
    _heads[_first] = _below[item];
    --_size;
    return item;
}

}  // namespace solver
