/*
 * Stores hashes by linear probing from their low bits, which needs a power-of-two table: it starts
 * at 4096 slots and only doubles.
 */
#include "solver/SeenPositions.h"

#include <algorithm>

namespace solver {

namespace {
// Marks a free slot; a hash that happens to be 0 is stored as 1.
constexpr std::uint64_t EMPTY = 0;
constexpr std::size_t INITIAL_SLOTS = 1 << 12;
}  // namespace

SeenPositions::SeenPositions() : _slots(INITIAL_SLOTS, EMPTY) {}

void SeenPositions::Clear() {
    if (_size > 0) std::fill(_slots.begin(), _slots.end(), EMPTY);
    _size = 0;
}

bool SeenPositions::Insert(std::uint64_t hash) {
    if (hash == EMPTY) hash = 1;
    // At most half the slots fill, so a probe always reaches a free one and ends. With 2048 hashes
    // in 4096 slots, the next call doubles the table.
    if ((_size + 1) * 2 > _slots.size()) Grow();
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        if (_slots[at] == hash) return false;
        if (_slots[at] == EMPTY) {
            _slots[at] = hash;
            ++_size;
            return true;
        }
    }
}

void SeenPositions::Grow() {
    std::vector<std::uint64_t> old(_slots.size() * 2, EMPTY);
    old.swap(_slots);
    const std::size_t mask = _slots.size() - 1;
    // Stored hashes are distinct, so reinserting them needs no equality check.
    for (std::uint64_t hash : old) {
        if (hash == EMPTY) continue;
        std::size_t at = hash & mask;
        while (_slots[at] != EMPTY) at = (at + 1) & mask;
        _slots[at] = hash;
    }
}

}  // namespace solver
