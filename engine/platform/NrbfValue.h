#pragma once
// A neutral model of a .NET binary-serialised object graph (MS-NRBF): what NrbfReader returns
// and what NrbfWriter writes. It is a tree of values: references of the stream are resolved
// (a shared object appears in every place that refers to it), so code mapping its own records
// to and from the model never deals with object ids.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// The primitive types of the format, with their codes in the stream.
enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// How a member or an array element is typed in the stream, with its code.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct NrbfObject;
struct NrbfArray;
struct NrbfValue;

// Owns one T and copies it deeply, so that the recursive model has value semantics.
template <class T>
class NrbfBox {
public:
    NrbfBox(T value) : ptr_(std::make_unique<T>(std::move(value))) {}
    NrbfBox(const NrbfBox& other) : ptr_(std::make_unique<T>(*other.ptr_)) {}
    NrbfBox(NrbfBox&&) noexcept = default;
    NrbfBox& operator=(const NrbfBox& other) { *ptr_ = *other.ptr_; return *this; }
    NrbfBox& operator=(NrbfBox&&) noexcept = default;

    T& operator*() { return *ptr_; }
    const T& operator*() const { return *ptr_; }
    T* operator->() { return ptr_.get(); }
    const T* operator->() const { return ptr_.get(); }
    bool operator==(const NrbfBox& other) const { return *ptr_ == *other.ptr_; }

private:
    std::unique_ptr<T> ptr_;
};

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};
// A UTF-16 code unit of .NET's char (the stream holds it as UTF-8).
struct NrbfChar {
    char16_t unit = 0;
    bool operator==(const NrbfChar&) const = default;
};
// System.Decimal in its invariant text form, as the stream holds it ("12.50").
struct NrbfDecimal {
    std::string text;
    // An optional minus, digits and an optional fraction: the only form .NET writes.
    static bool IsValid(std::string_view text);
    bool operator==(const NrbfDecimal&) const = default;
};
struct NrbfTimeSpan {
    int64_t ticks = 0;
    bool operator==(const NrbfTimeSpan&) const = default;
};
// System.DateTime as stored: ticks in the low 62 bits, the kind in the top two.
struct NrbfDateTime {
    uint64_t ticksAndKind = 0;
    bool operator==(const NrbfDateTime&) const = default;
};

struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;    // SystemClass and Class only
    std::string libraryName;  // Class only

    static NrbfMemberType Primitive(NrbfPrimitiveType type);
    static NrbfMemberType String();
    static NrbfMemberType Object();
    static NrbfMemberType SystemClass(std::string className);
    static NrbfMemberType Class(std::string className, std::string libraryName);
    static NrbfMemberType ObjectArray();
    static NrbfMemberType StringArray();
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType type);
    // The type .NET would declare for a member holding this value; a null is an Object.
    static NrbfMemberType Of(const NrbfValue& value);

    // Whether a member of this type may hold the value. Reader and writer hold every member
    // and element to this rule, so a model that was read can be written back.
    bool Admits(const NrbfValue& value) const;

    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfValue {
    using Variant = std::variant<NrbfNull, bool, uint8_t, NrbfChar, NrbfDecimal, double, int16_t,
                                 int32_t, int64_t, int8_t, float, NrbfTimeSpan, NrbfDateTime,
                                 uint16_t, uint32_t, uint64_t, std::string, NrbfBox<NrbfObject>,
                                 NrbfBox<NrbfArray>>;
    Variant data;

    NrbfValue() = default;
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, NrbfValue> &&
                 std::is_constructible_v<Variant, T &&>)
    NrbfValue(T&& value) : data(std::forward<T>(value)) {}
    NrbfValue(const char* text) : data(std::string(text)) {}

    bool IsNull() const { return std::holds_alternative<NrbfNull>(data); }
    template <class T>
    const T* As() const { return std::get_if<T>(&data); }
    const std::string* AsString() const { return As<std::string>(); }
    const NrbfObject* AsObject() const;
    const NrbfArray* AsArray() const;
    // The primitive type of a primitive value; false for null, strings, objects and arrays.
    bool PrimitiveType(NrbfPrimitiveType& type) const;

    bool operator==(const NrbfValue&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    NrbfValue value;

    // A member typed after its (non-null) value.
    static NrbfMember Of(std::string name, NrbfValue value);

    bool operator==(const NrbfMember&) const = default;
};

struct NrbfObject {
    std::string className;
    std::string libraryName;  // empty for the system library (mscorlib)
    std::vector<NrbfMember> members;
    // Written inline where it is used, as .NET writes structs and enumerations; the reader
    // sets it for every object it meets inline.
    bool isValueType = false;

    const NrbfValue* Member(std::string_view name) const;

    bool operator==(const NrbfObject&) const = default;
};

struct NrbfArray {
    NrbfMemberType elementType;
    std::vector<int32_t> lengths;      // one a dimension; elements are in row-major order
    std::vector<int32_t> lowerBounds;  // empty when every dimension starts at 0
    std::vector<NrbfValue> elements;

    // A one-dimensional array starting at 0.
    static NrbfArray Single(NrbfMemberType elementType, std::vector<NrbfValue> elements);

    bool operator==(const NrbfArray&) const = default;
};

}  // namespace engine
