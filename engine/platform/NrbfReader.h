#pragma once
// Reads an MS-NRBF stream (what .NET's BinaryFormatter writes) into the neutral model. Any
// input, however malformed or hostile, gives an error result: lengths and counts are checked
// against the bytes left before anything is allocated, nesting is bounded, reference cycles
// are refused, and the expanded result is held to the limits below.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/NrbfInput.h"
#include "engine/platform/NrbfRawGraph.h"
#include "engine/platform/NrbfReadLimits.h"
#include "engine/platform/NrbfRecordType.h"
#include "engine/platform/NrbfResult.h"
#include "engine/platform/NrbfValue.h"

namespace engine {

class NrbfReader {
public:
    // The root object of the stream's graph, with every reference resolved.
    static NrbfResult<NrbfValue> Read(std::span<const uint8_t> bytes,
                                      const NrbfReadLimits& limits = {});

private:
    NrbfReader(std::span<const uint8_t> bytes, const NrbfReadLimits& limits);

    int32_t ReadHeader();
    std::string ReadName(std::string_view what);
    void ReadLibrary();
    // A record where a member or an array element is expected.
    NrbfRawValue ReadValueRecord(size_t depth, bool inArray);
    NrbfRawValue ReadMemberValue(const NrbfMemberType& type, size_t depth);
    // A record that defines an object, an array or a string; returns its id.
    int32_t ReadObjectRecord(NrbfRecordType type, size_t depth, bool inlined);
    int32_t ReadClass(NrbfRecordType type, size_t depth, bool inlined);
    int32_t ReadArray(NrbfRecordType type, size_t depth);
    NrbfMemberType ReadAdditionalTypeInfo(NrbfBinaryType binaryType);
    NrbfBinaryType ReadBinaryType();
    std::vector<NrbfRawValue> ReadElements(const NrbfMemberType& elementType, int64_t count,
                                           size_t depth);
    const std::string& LibraryName(int32_t libraryId) const;
    void Store(int32_t id, NrbfRawRecord record);

    NrbfInput in_;
    NrbfReadLimits limits_;
    NrbfRawGraph graph_;
    std::unordered_map<int32_t, size_t> classOfObject_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::vector<int32_t> references_;  // checked once the whole stream is read
};

}  // namespace engine
