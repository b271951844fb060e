/*
 * Decides how values of the model are typed and which values a type may hold. PrimitiveType maps
 * the alternative held by the variant to its format code; NrbfMemberType::Of builds on it to
 * derive a type from a value, and Admits to test a value against a given type. The remaining
 * functions build members and arrays or look inside a value.
 */
#include "engine/platform/NrbfValue.h"

#include <algorithm>

namespace engine {

namespace {

// Chosen at compile time from the exact C++ type. The 0 at the end is no code of the format and
// marks null, strings, objects and arrays; a primitive alternative added to the variant needs a
// branch here, or it counts as one of those.
template <class T>
constexpr int PrimitiveCodeOf() {
    using P = NrbfPrimitiveType;
    if constexpr (std::is_same_v<T, bool>) return int(P::Boolean);
    else if constexpr (std::is_same_v<T, uint8_t>) return int(P::Byte);
    else if constexpr (std::is_same_v<T, NrbfChar>) return int(P::Char);
    else if constexpr (std::is_same_v<T, NrbfDecimal>) return int(P::Decimal);
    else if constexpr (std::is_same_v<T, double>) return int(P::Double);
    else if constexpr (std::is_same_v<T, int16_t>) return int(P::Int16);
    else if constexpr (std::is_same_v<T, int32_t>) return int(P::Int32);
    else if constexpr (std::is_same_v<T, int64_t>) return int(P::Int64);
    else if constexpr (std::is_same_v<T, int8_t>) return int(P::SByte);
    else if constexpr (std::is_same_v<T, float>) return int(P::Single);
    else if constexpr (std::is_same_v<T, NrbfTimeSpan>) return int(P::TimeSpan);
    else if constexpr (std::is_same_v<T, NrbfDateTime>) return int(P::DateTime);
    else if constexpr (std::is_same_v<T, uint16_t>) return int(P::UInt16);
    else if constexpr (std::is_same_v<T, uint32_t>) return int(P::UInt32);
    else if constexpr (std::is_same_v<T, uint64_t>) return int(P::UInt64);
    else return 0;
}

}  // namespace

// "-12.50" has four digits and one point and passes; so do "5." and ".5". An empty text, a lone
// "-", "1-2", "+1" and "1E5" fail.
bool NrbfDecimal::IsValid(std::string_view text) {
    size_t digits = 0, points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else if (!(c == '-' && i == 0)) return false;
    }
    return digits > 0 && points <= 1;
}

NrbfMemberType NrbfMemberType::Primitive(NrbfPrimitiveType type) {
    return {NrbfBinaryType::Primitive, type, {}, {}};
}
NrbfMemberType NrbfMemberType::String() { return {NrbfBinaryType::String, {}, {}, {}}; }
// The empty braces make primitiveType zero, not the Int32 of a default-constructed type, so the
// two do not compare equal although both are Object.
NrbfMemberType NrbfMemberType::Object() { return {NrbfBinaryType::Object, {}, {}, {}}; }
NrbfMemberType NrbfMemberType::SystemClass(std::string className) {
    return {NrbfBinaryType::SystemClass, {}, std::move(className), {}};
}
NrbfMemberType NrbfMemberType::Class(std::string className, std::string libraryName) {
    return {NrbfBinaryType::Class, {}, std::move(className), std::move(libraryName)};
}
NrbfMemberType NrbfMemberType::ObjectArray() { return {NrbfBinaryType::ObjectArray, {}, {}, {}}; }
NrbfMemberType NrbfMemberType::StringArray() { return {NrbfBinaryType::StringArray, {}, {}, {}}; }
NrbfMemberType NrbfMemberType::PrimitiveArray(NrbfPrimitiveType type) {
    return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
}

// The type returned admits the value it was made from.
NrbfMemberType NrbfMemberType::Of(const NrbfValue& value) {
    NrbfPrimitiveType primitive;
    if (value.PrimitiveType(primitive)) return Primitive(primitive);
    if (value.AsString()) return String();
    if (const NrbfObject* object = value.AsObject()) {
        return object->libraryName.empty() ? SystemClass(object->className)
                                           : Class(object->className, object->libraryName);
    }
    // A one-dimensional array of int32 becomes a PrimitiveArray of Int32. Arrays of more
    // dimensions, and those whose elements are classes or arrays, fall through to Object, which
    // admits anything.
    if (const NrbfArray* array = value.AsArray(); array && array->lengths.size() == 1) {
        switch (array->elementType.binaryType) {
        case NrbfBinaryType::String: return StringArray();
        case NrbfBinaryType::Primitive: return PrimitiveArray(array->elementType.primitiveType);
        case NrbfBinaryType::Object: return ObjectArray();
        default: break;
        }
    }
    return Object();
}

bool NrbfMemberType::Admits(const NrbfValue& value) const {
    if (binaryType == NrbfBinaryType::Primitive) {
        // The match is exact and null is refused: an Int64 member does not take an int32, as the
        // stream holds its raw bytes without a type.
        NrbfPrimitiveType held;
        return value.PrimitiveType(held) && held == primitiveType;
    }
    // From here on a value is a record that tells its own kind, so null always fits, and an Object
    // may also hold a boxed primitive.
    if (value.IsNull() || binaryType == NrbfBinaryType::Object) return true;
    const NrbfArray* array = value.AsArray();
    switch (binaryType) {
    case NrbfBinaryType::String: return value.AsString() != nullptr;
    // A field may be declared as a base class or an interface that an array implements.
    case NrbfBinaryType::SystemClass:
    // The names are not compared, since the model knows nothing of inheritance.
    case NrbfBinaryType::Class: return value.AsObject() || array;
    // Arrays of references are covariant: an object[] field may hold a string[].
    case NrbfBinaryType::ObjectArray: return array != nullptr;
    case NrbfBinaryType::StringArray:
        return array && array->elementType.binaryType == NrbfBinaryType::String;
    case NrbfBinaryType::PrimitiveArray:
        // Compares the whole element type, so an array of Int32 is no array of UInt32.
        return array && array->elementType == Primitive(primitiveType);
    default: return false;
    }
}

// The pointer leads into this value and is good only as long as the value is neither changed nor
// destroyed.
const NrbfObject* NrbfValue::AsObject() const {
    const auto* box = std::get_if<NrbfBox<NrbfObject>>(&data);
    return box ? &**box : nullptr;
}

const NrbfArray* NrbfValue::AsArray() const {
    const auto* box = std::get_if<NrbfBox<NrbfArray>>(&data);
    return box ? &**box : nullptr;
}

// Leaves type untouched when it returns false.
bool NrbfValue::PrimitiveType(NrbfPrimitiveType& type) const {
    const int code = std::visit(
        [](const auto& held) { return PrimitiveCodeOf<std::decay_t<decltype(held)>>(); }, data);
    if (code == 0) return false;
    type = NrbfPrimitiveType(code);
    return true;
}

NrbfMember NrbfMember::Of(std::string name, NrbfValue value) {
    // Taken before the value is moved into the member. A null gives a member of type Object.
    NrbfMemberType type = NrbfMemberType::Of(value);
    return {std::move(name), std::move(type), std::move(value)};
}

// Returns the first member of that name. nullptr means there is no such member, unlike a pointer
// to a null value, which means the member is there and empty.
const NrbfValue* NrbfObject::Member(std::string_view name) const {
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const NrbfMember& member) { return member.name == name; });
    return found == members.end() ? nullptr : &found->value;
}

NrbfArray NrbfArray::Single(NrbfMemberType elementType, std::vector<NrbfValue> elements) {
    // Read before the elements are moved away, after which their size would no longer be the
    // length.
    const auto length = int32_t(elements.size());
    return {std::move(elementType), {length}, {}, std::move(elements)};
}

}  // namespace engine
