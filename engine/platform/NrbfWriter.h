#pragma once
// Writes an object graph of the neutral model as an MS-NRBF stream laid out the way .NET's
// BinaryFormatter lays it out: libraries before the first record that needs them, value
// types inline, other objects and arrays as references written after their holder, class
// metadata written once and then reused, runs of null elements merged.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfResult.h"
#include "engine/platform/NrbfValue.h"

namespace engine {

struct NrbfWriteOptions {
    // Writes each distinct string once and refers to it after that, as .NET does for a string
    // object that several members hold.
    bool shareEqualStrings = false;
};

class NrbfWriter {
public:
    // Fails, with the reason, for a model the format cannot hold (a member whose value does
    // not fit its type, an array whose lengths do not match its elements, a class without a
    // name).
    static NrbfResult<std::vector<uint8_t>> Write(const NrbfObject& root,
                                                  const NrbfWriteOptions& options = {});

private:
    explicit NrbfWriter(const NrbfWriteOptions& options) : options_(options) {}

    int32_t NextId() { return ++lastId_; }
    void WriteObject(const NrbfObject& object, int32_t id);
    void WriteArray(const NrbfArray& array, int32_t id);
    void WriteValue(const NrbfValue& value, const NrbfMemberType& type);
    void WriteRecord(const NrbfValue& value);
    void WriteElementRecords(const std::vector<NrbfValue>& elements);
    void WriteString(const std::string& text);
    void WriteNulls(size_t count);
    void WriteAdditionalTypeInfo(const NrbfMemberType& type);
    void WritePrimitive(const NrbfValue& value);
    // Writes the library record the first time a library is named.
    int32_t LibraryId(const std::string& name);
    void NeedLibrariesOf(const NrbfMemberType& type);

    void Byte(uint8_t value) { out_.push_back(value); }
    void Int32(int32_t value) { Fixed(value); }
    template <class T>
    void Fixed(T value);
    void LengthPrefixedString(std::string_view text);

    NrbfWriteOptions options_;
    std::vector<uint8_t> out_;
    int32_t lastId_ = 0;
    std::map<std::string, int32_t> libraries_;
    std::map<std::string, int32_t> strings_;
    std::map<std::string, int32_t> classMetadata_;  // layout key → the object that wrote it
    std::deque<std::pair<int32_t, const NrbfValue*>> pending_;
};

}  // namespace engine
