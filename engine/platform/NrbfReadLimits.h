#pragma once
#include <cstddef>

namespace engine {

// Bounds on what a stream may make the reader build. An object or string referred to from
// several places is counted at every place, since the result holds it there.
struct NrbfReadLimits {
    size_t maxDepth = 64;              // nesting of objects and arrays
    size_t maxValues = 1 << 18;       // members and array elements in the result
    size_t maxStringBytes = 8 << 20;  // bytes of strings in the result
};

}  // namespace engine
