/*
 * Reads values one after another from a byte span, moving a single offset that never goes back.
 * Each read makes sure of its bytes before it takes them, and failures go through Fail, which
 * throws with the offset reached. The larger reads are built from the small ones: a decimal is a
 * string, and a string is a length made of single bytes. The span is not owned, so its bytes must
 * outlive the reader.
 */
#include "engine/platform/NrbfInput.h"

namespace engine {

namespace {

// U+FFFD takes three bytes, so repaired text can be longer than its input.
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Decodes the scalar value at the start of `bytes` (not empty). An ill-formed sequence gives
// -1 with `length` set to its maximal subpart, the unit that one U+FFFD replaces.
int32_t DecodeUtf8(std::string_view bytes, size_t& length) {
    const auto lead = uint8_t(bytes[0]);
    length = 1;
    if (lead < 0x80) return lead;
    int continuations;
    uint32_t codePoint;
    uint8_t low = 0x80, high = 0xBF;  // the range of the first continuation byte
    // 0xC0 and 0xC1 are left to the last branch, as they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // The length stays 1, so a stray continuation byte is replaced on its own.
        return -1;
    }
    for (int i = 0; i < continuations; ++i) {
        if (length >= bytes.size()) return -1;
        const auto next = uint8_t(bytes[length]);
        // The offending byte is not counted in the length, so decoding resumes at it: E2 82 41
        // gives one replacement and then "A".
        if (next < low || next > high) return -1;
        // Only the first continuation byte has a narrowed range; later ones may be anything from
        // 80 to BF.
        low = 0x80;
        high = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++length;
    }
    return int32_t(codePoint);
}

}  // namespace

void NrbfInput::Fail(std::string_view message) const {
    throw NrbfFormatError(std::string(message) + " at byte " + std::to_string(offset_));
}

void NrbfInput::Need(size_t count, std::string_view what) const {
    // Compared with what is left rather than added to the offset, so a huge count cannot overflow
    // the sum.
    if (count > Remaining()) Fail("truncated " + std::string(what));
}

uint8_t NrbfInput::Byte() {
    Need(1, "record");
    return bytes_[offset_++];
}

int32_t NrbfInput::Count(std::string_view what) {
    const auto count = Fixed<int32_t>();
    if (count < 0) Fail("negative " + std::string(what));
    return count;
}

std::string NrbfInput::LengthPrefixedString() {
    // The length is a 7-bit encoded Int32: at most five bytes, the last one holding 3 bits.
    uint32_t length = 0;
    // The lowest seven bits come first: AC 02 is 0x2C plus 2 << 7, that is 44 + 256 = 300.
    for (int shift = 0;; shift += 7) {
        const uint8_t part = Byte();
        // A fifth byte above 7 would pass the Int32 range or announce a sixth byte, so this test
        // also bounds the loop. The largest length is 0x7FFFFFFF.
        if (shift == 28 && part > 0x07) Fail("string length out of range");
        length |= uint32_t(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    // Checked before any text is allocated, so a false length costs no memory.
    Need(length, "string");
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset_);
    offset_ += length;
    return ValidUtf8(std::string_view(start, length));
}

NrbfChar NrbfInput::Char() {
    Need(1, "char");
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset_);
    size_t length;
    // Given all the remaining bytes, since the size is known only after decoding. Unlike in a
    // string, an ill-formed sequence is an error here and is not replaced.
    const int32_t codePoint = DecodeUtf8(std::string_view(start, Remaining()), length);
    // A .NET char is one UTF-16 unit, so a scalar beyond the BMP cannot be one.
    if (codePoint < 0 || codePoint > 0xFFFF) Fail("invalid char");
    offset_ += length;
    return NrbfChar{char16_t(codePoint)};
}

NrbfDecimal NrbfInput::Decimal() {
    std::string text = LengthPrefixedString();
    if (!NrbfDecimal::IsValid(text)) Fail("invalid decimal");
    return NrbfDecimal{std::move(text)};
}

NrbfPrimitiveType NrbfInput::PrimitiveTypeCode() {
    const uint8_t code = Byte();
    // 4 is unused; 17 (Null) and 18 (String) only occur in remoting messages.
    if (code < 1 || code == 4 || code > 16) Fail("invalid primitive type " + std::to_string(code));
    return NrbfPrimitiveType(code);
}

NrbfValue NrbfInput::Primitive(NrbfPrimitiveType type) {
    using P = NrbfPrimitiveType;
    switch (type) {
    case P::Boolean: return Byte() != 0;
    case P::Byte: return Byte();
    case P::Char: return Char();
    case P::Decimal: return Decimal();
    case P::Double: return Fixed<double>();
    case P::Int16: return Fixed<int16_t>();
    case P::Int32: return Fixed<int32_t>();
    case P::Int64: return Fixed<int64_t>();
    case P::SByte: return Fixed<int8_t>();
    case P::Single: return Fixed<float>();
    case P::TimeSpan: return NrbfTimeSpan{Fixed<int64_t>()};
    case P::DateTime: return NrbfDateTime{Fixed<uint64_t>()};
    case P::UInt16: return Fixed<uint16_t>();
    case P::UInt32: return Fixed<uint32_t>();
    case P::UInt64: return Fixed<uint64_t>();
    }
    // Fail does not return, so no value is needed after the switch.
    Fail("invalid primitive type");
}

size_t NrbfInput::MinimumSize(NrbfPrimitiveType type) {
    using P = NrbfPrimitiveType;
    switch (type) {
    case P::Int16:
    case P::UInt16: return 2;
    case P::Int32:
    case P::UInt32:
    case P::Single: return 4;
    case P::Double:
    case P::Int64:
    case P::UInt64:
    case P::TimeSpan:
    case P::DateTime: return 8;
    // A char or a decimal varies in size; one byte is the least either can take, the decimal's
    // being its length prefix.
    default: return 1;
    }
}

std::string NrbfInput::ValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t length;
    // DecodeUtf8 sets the length to at least 1 even on failure, so the loop always advances.
    for (size_t i = 0; i < bytes.size(); i += length) {
        if (DecodeUtf8(bytes.substr(i), length) < 0) text += kReplacementCharacter;
        else text.append(bytes.substr(i, length));
    }
    return text;
}

}  // namespace engine
