#pragma once
// The records of a stream as read, objects still referring to each other by id (references
// may point forward). Resolve turns it into the tree of the neutral model.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/platform/NrbfReadLimits.h"
#include "engine/platform/NrbfValue.h"

namespace engine {

struct NrbfRawRef {
    int32_t id;
};
// Consecutive null elements of an array, kept as one entry until the limits allow them.
struct NrbfRawNullRun {
    int32_t count;
};
// A primitive or a null held directly, a reference, or a run of nulls.
using NrbfRawValue = std::variant<NrbfValue, NrbfRawRef, NrbfRawNullRun>;

struct NrbfRawClass {
    std::string name;
    std::string libraryName;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;
};

struct NrbfRawObject {
    size_t classIndex;
    std::vector<NrbfRawValue> values;
    bool inlined;
};

struct NrbfRawArray {
    NrbfMemberType elementType;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    int64_t elementCount;
    std::vector<NrbfRawValue> elements;
};

using NrbfRawRecord = std::variant<std::string, NrbfRawObject, NrbfRawArray>;

class NrbfRawGraph {
public:
    std::deque<NrbfRawClass> classes;  // stable while nested records add more
    std::unordered_map<int32_t, NrbfRawRecord> records;

    // Throws NrbfFormatError for a reference cycle or a result beyond the limits.
    NrbfValue Resolve(int32_t rootId, const NrbfReadLimits& limits) const;

private:
    struct Progress {
        const NrbfReadLimits& limits;
        size_t values = 0;
        size_t stringBytes = 0;
        std::unordered_set<int32_t> open;  // objects being resolved, to catch cycles
    };

    NrbfValue ResolveValue(const NrbfRawValue& raw, const NrbfMemberType& type, size_t depth,
                           Progress& progress) const;
    NrbfValue ResolveRecord(int32_t id, size_t depth, Progress& progress) const;
    NrbfObject ResolveObject(const NrbfRawObject& raw, size_t depth, Progress& progress) const;
    NrbfArray ResolveArray(const NrbfRawArray& raw, size_t depth, Progress& progress) const;
    static void CountValues(size_t count, Progress& progress);
};

}  // namespace engine
