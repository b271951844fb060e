#pragma once

#include <cstdint>
#include <vector>

namespace solver {

// The set of canonical position hashes met so far: open addressing on a power-of-two table,
// 8 bytes a position.
class SeenPositions {
public:
    SeenPositions();
    // Forgets every hash but keeps the table.
    void Clear();
    // False when the hash was already there.
    bool Insert(std::uint64_t hash);
    std::size_t Size() const { return _size; }

private:
    void Grow();

    std::vector<std::uint64_t> _slots;
    std::size_t _size = 0;
};

}  // namespace solver
