/*
 * Each call appends its piece to `bytes` and returns the builder, so a chain of calls reads in
 * stream order. The record helpers write the type byte and the leading fields, and the caller adds
 * whatever values must follow. Nothing is checked: ids, counts and order are up to the caller,
 * which is what makes damaged input possible. A well-formed stream starts with Header(), ends with
 * End() and has the root object in between.
 */
#pragma once
// Writes MS-NRBF streams byte by byte, for the record forms and the damaged inputs that the
// writer never produces.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfRecordType.h"
#include "engine/platform/NrbfValue.h"

namespace engine::platform_test {

class NrbfStreamBuilder {
public:
    // After the root id come the header id, -1, and the format's major and minor version, 1 and 0.
    NrbfStreamBuilder& Header(int32_t rootId = 1) {
        return Record(NrbfRecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }
    NrbfStreamBuilder& End() { return Record(NrbfRecordType::MessageEnd); }
    NrbfStreamBuilder& Record(NrbfRecordType type) { return Byte(uint8_t(type)); }
    NrbfStreamBuilder& Type(NrbfBinaryType type) { return Byte(uint8_t(type)); }
    NrbfStreamBuilder& Type(NrbfPrimitiveType type) { return Byte(uint8_t(type)); }
    NrbfStreamBuilder& Byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    NrbfStreamBuilder& Int32(int32_t value) { return Fixed(value); }
    // Copies the value's bytes as they lie in memory, so the host must be little-endian like the
    // format: Int32(1) gives 01 00 00 00.
    template <class T>
    NrbfStreamBuilder& Fixed(T value) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        for (uint8_t byte : raw) bytes.push_back(byte);
        return *this;
    }
    // A length-prefixed string.
    NrbfStreamBuilder& String(std::string_view text) {
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. An empty string still writes one zero byte.
        for (size_t length = text.size();; length >>= 7) {
            Byte(uint8_t((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            if (length <= 0x7F) break;
        }
        return Raw(text);
    }
    NrbfStreamBuilder& Raw(std::string_view raw) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
    NrbfStreamBuilder& Library(int32_t id, std::string_view name) {
        return Record(NrbfRecordType::BinaryLibrary).Int32(id).String(name);
    }
    NrbfStreamBuilder& Text(int32_t id, std::string_view text) {
        return Record(NrbfRecordType::BinaryObjectString).Int32(id).String(text);
    }
    NrbfStreamBuilder& Reference(int32_t id) {
        return Record(NrbfRecordType::MemberReference).Int32(id);
    }
    // The start of a system class whose members are all of one type; their values follow.
    NrbfStreamBuilder& SystemClass(int32_t id, std::string_view name,
                                   std::initializer_list<std::string_view> members,
                                   NrbfBinaryType type) {
        Record(NrbfRecordType::SystemClassWithMembersAndTypes).Int32(id).String(name);
        Int32(int32_t(members.size()));
        // The format wants all the names before the first type, hence two loops.
        for (std::string_view member : members) String(member);
        for (size_t i = 0; i < members.size(); ++i) Type(type);
        return *this;
    }

    std::vector<uint8_t> bytes;
};

}  // namespace engine::platform_test
