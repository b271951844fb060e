/*
 * Writes a value tree as a stream, breadth first. WriteObject and WriteArray emit a record for one
 * object or array; strings, boxed primitives and value types in it are written in place, while
 * other objects and arrays leave a reference there and join a queue that Write empties. Libraries,
 * class layouts and, if the options ask for it, strings are remembered with their ids, so that
 * later uses refer to the first. Each object and array is checked before its own record begins,
 * and an invalid one ends the whole write with an error result.
 */
#include "engine/platform/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/platform/NrbfFormatError.h"
#include "engine/platform/NrbfRecordType.h"

namespace engine {

namespace {

// Written in the header before any id is handed out, so the first NextId() must return this value
// for the root.
constexpr int32_t kRootId = 1;

[[noreturn]] void Invalid(const std::string& what) { throw NrbfFormatError(what); }

// ReadName refuses empty class names, and an empty library name would mean a system class, which
// has its own binary type.
void CheckType(const NrbfMemberType& type) {
    if ((type.binaryType == NrbfBinaryType::SystemClass ||
         type.binaryType == NrbfBinaryType::Class) && type.className.empty())
        Invalid("a class type without a name");
    if (type.binaryType == NrbfBinaryType::Class && type.libraryName.empty())
        Invalid("the class type " + type.className + " without a library");
}

bool IsArrayType(const NrbfMemberType& type) {
    return type.binaryType == NrbfBinaryType::ObjectArray ||
           type.binaryType == NrbfBinaryType::StringArray ||
           type.binaryType == NrbfBinaryType::PrimitiveArray;
}

// Identifies a class layout, so that a second object of the same layout reuses it.
std::string MetadataKey(const NrbfObject& object) {
    // The zero characters keep neighbouring texts apart: class "ab" of library "c" and class "a"
    // of library "bc" would otherwise share a key. Names, types and order of the members all
    // count, since the class record fixes them all.
    std::string key = object.className + '\0' + object.libraryName;
    for (const NrbfMember& member : object.members) {
        const NrbfMemberType& type = member.type;
        key += '\0' + member.name + '\0' + char(type.binaryType) + char(type.primitiveType) +
               type.className + '\0' + type.libraryName;
    }
    return key;
}

}  // namespace

NrbfResult<std::vector<uint8_t>> NrbfWriter::Write(const NrbfObject& root,
                                                   const NrbfWriteOptions& options) {
    try {
        NrbfWriter writer(options);
        writer.Byte(uint8_t(NrbfRecordType::SerializedStreamHeader));
        writer.Int32(kRootId);
        writer.Int32(-1);  // header id: only remoting messages use it
        writer.Int32(1);   // format version 1.0
        writer.Int32(0);
        writer.WriteObject(root, writer.NextId());
        // Writing an entry may append more, so it is copied out and removed first. The queue also
        // keeps chains of referenced objects from deepening the call stack; only nested value
        // types recurse.
        while (!writer.pending_.empty()) {
            auto [id, value] = writer.pending_.front();
            writer.pending_.pop_front();
            // WriteRecord queues nothing but objects and arrays, so what is not an object here is
            // an array.
            if (const NrbfObject* object = value->AsObject()) writer.WriteObject(*object, id);
            else writer.WriteArray(*value->AsArray(), id);
        }
        writer.Byte(uint8_t(NrbfRecordType::MessageEnd));
        return NrbfResult<std::vector<uint8_t>>::Ok(std::move(writer.out_));
    } catch (const NrbfFormatError& error) {
        return NrbfResult<std::vector<uint8_t>>::Fail(error.what());
    }
}

template <class T>
void NrbfWriter::Fixed(T value) {
    // The stream is little-endian and the bytes are copied as they lie in memory.
    static_assert(std::endian::native == std::endian::little);
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out_.insert(out_.end(), raw, raw + sizeof(T));
}

void NrbfWriter::LengthPrefixedString(std::string_view text) {
    if (text.size() > size_t(std::numeric_limits<int32_t>::max())) Invalid("a string too long");
    auto length = uint32_t(text.size());
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02. The loop runs at least once, so an empty string still gets its length byte 0.
    do {
        const auto part = uint8_t(length & 0x7F);
        length >>= 7;
        Byte(length ? part | 0x80 : part);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
}

// Emits a library record the first time a name is seen, so it may be called only where a record
// can start, never between the fields of one.
int32_t NrbfWriter::LibraryId(const std::string& name) {
    auto [found, added] = libraries_.try_emplace(name, 0);
    if (added) {
        found->second = NextId();
        Byte(uint8_t(NrbfRecordType::BinaryLibrary));
        Int32(found->second);
        LengthPrefixedString(name);
    }
    return found->second;
}

void NrbfWriter::NeedLibrariesOf(const NrbfMemberType& type) {
    CheckType(type);
    if (type.binaryType == NrbfBinaryType::Class) LibraryId(type.libraryName);
}

// Emits any libraries needed, then the class record, then the member values in the order of the
// layout. ReadClass reads the same order back.
void NrbfWriter::WriteObject(const NrbfObject& object, int32_t id) {
    if (object.className.empty()) Invalid("an object without a class name");
    for (const NrbfMember& member : object.members) {
        // WriteValue goes by the declared type alone, so a value of another kind would put bytes
        // in the stream that the type does not describe.
        if (!member.type.Admits(member.value))
            Invalid("the member " + member.name + " of " + object.className +
                    " holds a value its type does not admit");
    }
    // The library records come before the class record that refers to them.
    if (!object.libraryName.empty()) LibraryId(object.libraryName);
    for (const NrbfMember& member : object.members) NeedLibrariesOf(member.type);

    // Maps the layout to the id of the first object that has it, which ClassWithId names in place
    // of the layout. It is entered before the members are written, so a value type nested in them
    // can already use it.
    auto [metadata, isNew] = classMetadata_.try_emplace(MetadataKey(object), id);
    if (!isNew) {
        Byte(uint8_t(NrbfRecordType::ClassWithId));
        Int32(id);
        Int32(metadata->second);
    } else {
        const bool system = object.libraryName.empty();
        Byte(uint8_t(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                            : NrbfRecordType::ClassWithMembersAndTypes));
        Int32(id);
        LengthPrefixedString(object.className);
        Int32(int32_t(object.members.size()));
        // All names, then all type codes, then all additional type data: the three loops cannot be
        // merged.
        for (const NrbfMember& member : object.members) LengthPrefixedString(member.name);
        for (const NrbfMember& member : object.members) Byte(uint8_t(member.type.binaryType));
        for (const NrbfMember& member : object.members) WriteAdditionalTypeInfo(member.type);
        // The lookup cannot miss, as LibraryId has entered the name above.
        if (!system) Int32(libraries_.at(object.libraryName));
    }
    for (const NrbfMember& member : object.members) WriteValue(member.value, member.type);
}

void NrbfWriter::WriteAdditionalTypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: Byte(uint8_t(type.primitiveType)); break;
    case NrbfBinaryType::SystemClass: LengthPrefixedString(type.className); break;
    case NrbfBinaryType::Class:
        LengthPrefixedString(type.className);
        Int32(libraries_.at(type.libraryName));
        break;
    default: break;
    }
}

// Picks the shortest record that can express the array. Lengths, bounds and elements are checked
// against each other first, because the reader takes the number of elements from the lengths
// alone.
void NrbfWriter::WriteArray(const NrbfArray& array, int32_t id) {
    const NrbfMemberType& elementType = array.elementType;
    if (array.lengths.empty()) Invalid("an array without dimensions");
    if (!array.lowerBounds.empty() && array.lowerBounds.size() != array.lengths.size())
        Invalid("an array whose lower bounds do not match its dimensions");
    uint64_t count = 1;
    for (int32_t length : array.lengths) {
        // Tested before the conversion to unsigned, which would turn -1 into a huge length. The
        // running product stays below 2^31, so the next multiplication fits in 64 bits.
        if (length < 0) Invalid("an array of negative length");
        count *= uint64_t(length);
        if (count > uint64_t(std::numeric_limits<int32_t>::max())) Invalid("an array too large");
    }
    if (count != array.elements.size()) Invalid("an array whose lengths do not match its elements");
    for (const NrbfValue& element : array.elements) {
        if (!elementType.Admits(element))
            Invalid("an array element its element type does not admit");
    }
    // Has to come before the array record, into which WriteAdditionalTypeInfo writes the library's
    // id.
    NeedLibrariesOf(elementType);

    // The compact records have no room for several dimensions, lower bounds or a class as element
    // type. An array with any of these becomes a BinaryArray, as do arrays of arrays.
    const bool single = array.lengths.size() == 1 && array.lowerBounds.empty();
    const bool primitive = elementType.binaryType == NrbfBinaryType::Primitive;
    if (single && elementType.binaryType == NrbfBinaryType::String) {
        Byte(uint8_t(NrbfRecordType::ArraySingleString));
        Int32(id);
        Int32(int32_t(count));
    } else if (single && primitive) {
        Byte(uint8_t(NrbfRecordType::ArraySinglePrimitive));
        Int32(id);
        Int32(int32_t(count));
        Byte(uint8_t(elementType.primitiveType));
    } else if (single && elementType.binaryType == NrbfBinaryType::Object) {
        Byte(uint8_t(NrbfRecordType::ArraySingleObject));
        Int32(id);
        Int32(int32_t(count));
    } else {
        const bool offset = !array.lowerBounds.empty();
        NrbfArrayType shape;
        // The number of dimensions is tested first, so a two-dimensional array of arrays is
        // Rectangular, not Jagged. A 2 by 3 array of int32 gets rank 2, lengths 2 and 3, no bounds
        // and then six bare values.
        if (array.lengths.size() > 1)
            shape = offset ? NrbfArrayType::RectangularOffset : NrbfArrayType::Rectangular;
        else if (IsArrayType(elementType))
            shape = offset ? NrbfArrayType::JaggedOffset : NrbfArrayType::Jagged;
        else
            shape = offset ? NrbfArrayType::SingleOffset : NrbfArrayType::Single;
        Byte(uint8_t(NrbfRecordType::BinaryArray));
        Int32(id);
        Byte(uint8_t(shape));
        Int32(int32_t(array.lengths.size()));
        for (int32_t length : array.lengths) Int32(length);
        // Writes nothing when there are no bounds, which agrees with the shapes that have none.
        for (int32_t bound : array.lowerBounds) Int32(bound);
        Byte(uint8_t(elementType.binaryType));
        WriteAdditionalTypeInfo(elementType);
    }
    if (primitive) {
        for (const NrbfValue& element : array.elements) WritePrimitive(element);
    } else {
        WriteElementRecords(array.elements);
    }
}

// Joins neighbouring nulls into one record: null, null, "a", null is written as a run of two, a
// string and a single ObjectNull. Members do not come this way, as a run is allowed only inside an
// array.
void NrbfWriter::WriteElementRecords(const std::vector<NrbfValue>& elements) {
    for (size_t i = 0; i < elements.size();) {
        size_t nulls = 0;
        while (i + nulls < elements.size() && elements[i + nulls].IsNull()) ++nulls;
        if (nulls > 0) {
            WriteNulls(nulls);
            i += nulls;
        } else {
            WriteRecord(elements[i++]);
        }
    }
}

// Takes one byte for a single null, two for up to 255 and five beyond that. WriteArray has already
// held the count within int32.
void NrbfWriter::WriteNulls(size_t count) {
    if (count == 1) {
        Byte(uint8_t(NrbfRecordType::ObjectNull));
    } else if (count < 256) {
        Byte(uint8_t(NrbfRecordType::ObjectNullMultiple256));
        Byte(uint8_t(count));
    } else {
        Byte(uint8_t(NrbfRecordType::ObjectNullMultiple));
        Int32(int32_t(count));
    }
}

void NrbfWriter::WriteValue(const NrbfValue& value, const NrbfMemberType& type) {
    if (type.binaryType == NrbfBinaryType::Primitive) WritePrimitive(value);
    else WriteRecord(value);
}

void NrbfWriter::WriteRecord(const NrbfValue& value) {
    NrbfPrimitiveType primitiveType;
    if (value.IsNull()) {
        Byte(uint8_t(NrbfRecordType::ObjectNull));
    } else if (const std::string* text = value.AsString()) {
        WriteString(*text);
    } else if (value.PrimitiveType(primitiveType)) {
        // A primitive where the declared type is not one, such as an int32 in an Object member,
        // must carry its type code.
        Byte(uint8_t(NrbfRecordType::MemberPrimitiveTyped));
        Byte(uint8_t(primitiveType));
        WritePrimitive(value);
    } else if (const NrbfObject* object = value.AsObject(); object && object->isValueType) {
        // .NET gives value types written inline negative ids.
        WriteObject(*object, -NextId());
    } else {
        const int32_t id = NextId();
        Byte(uint8_t(NrbfRecordType::MemberReference));
        Int32(id);
        // Keeps a pointer into the caller's tree, not a copy, so value must belong to that tree.
        // An object that occurs twice in it is written twice, under two ids.
        pending_.emplace_back(id, &value);
    }
}

// With sharing on, the second "a" of a stream becomes a reference to the first, which has been
// written by then. With it off, each occurrence is a record with an id of its own.
void NrbfWriter::WriteString(const std::string& text) {
    if (options_.shareEqualStrings) {
        if (auto found = strings_.find(text); found != strings_.end()) {
            Byte(uint8_t(NrbfRecordType::MemberReference));
            Int32(found->second);
            return;
        }
    }
    const int32_t id = NextId();
    Byte(uint8_t(NrbfRecordType::BinaryObjectString));
    Int32(id);
    LengthPrefixedString(text);
    if (options_.shareEqualStrings) strings_.emplace(text, id);
}

void NrbfWriter::WritePrimitive(const NrbfValue& value) {
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // Has to precede the arithmetic branch, which would take bool as well.
            if constexpr (std::is_same_v<T, bool>) {
                Byte(held ? 1 : 0);
            } else if constexpr (std::is_same_v<T, NrbfChar>) {
                const char32_t unit = held.unit;
                // A lone surrogate has no UTF-8 form. The other units take one to three bytes:
                // U+00E9 gives C3 A9 and U+20AC gives E2 82 AC.
                if (unit >= 0xD800 && unit <= 0xDFFF) Invalid("a char that is half a surrogate pair");
                if (unit < 0x80) {
                    Byte(uint8_t(unit));
                } else if (unit < 0x800) {
                    Byte(uint8_t(0xC0 | (unit >> 6)));
                    Byte(uint8_t(0x80 | (unit & 0x3F)));
                } else {
                    Byte(uint8_t(0xE0 | (unit >> 12)));
                    Byte(uint8_t(0x80 | ((unit >> 6) & 0x3F)));
                    Byte(uint8_t(0x80 | (unit & 0x3F)));
                }
            } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
                // The text goes out as it is, so its form is checked here; Admits looks only at
                // the kind of value.
                if (!NrbfDecimal::IsValid(held.text)) Invalid("an invalid decimal " + held.text);
                LengthPrefixedString(held.text);
            } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                Fixed(held.ticks);
            } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                Fixed(held.ticksAndKind);
            } else if constexpr (std::is_arithmetic_v<T>) {
                // Written at the width of the held type, which Admits has matched to the declared
                // one for members and elements.
                Fixed(held);
            } else {
                // Null, strings, objects and arrays end here. Admits refuses them for primitive
                // types beforehand, but the visitor must accept every alternative.
                Invalid("a primitive member without a primitive value");
            }
        },
        value.data);
}

}  // namespace engine
