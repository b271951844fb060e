#pragma once
// Bounded little-endian reading of an MS-NRBF stream. Every read checks the bytes that are
// left first, so no length field is trusted before it is known to fit in the input.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/NrbfFormatError.h"
#include "engine/platform/NrbfValue.h"

namespace engine {

class NrbfInput {
public:
    explicit NrbfInput(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return offset_; }
    size_t Remaining() const { return bytes_.size() - offset_; }

    uint8_t Byte();
    // A non-negative Int32 (a length or a count).
    int32_t Count(std::string_view what);
    std::string LengthPrefixedString();
    NrbfValue Primitive(NrbfPrimitiveType type);
    NrbfPrimitiveType PrimitiveTypeCode();

    template <class T>
    T Fixed() {
        static_assert(std::endian::native == std::endian::little);
        Need(sizeof(T), "value");
        T value;
        std::memcpy(&value, bytes_.data() + offset_, sizeof(T));
        offset_ += sizeof(T);
        return value;
    }

    // The fewest bytes a value of the type takes, to check a count against the input.
    static size_t MinimumSize(NrbfPrimitiveType type);
    // The text with every ill-formed UTF-8 sequence replaced by U+FFFD, as .NET decodes it.
    static std::string ValidUtf8(std::string_view bytes);

    [[noreturn]] void Fail(std::string_view message) const;

private:
    void Need(size_t count, std::string_view what) const;
    NrbfChar Char();
    NrbfDecimal Decimal();

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

}  // namespace engine
