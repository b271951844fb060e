/*
 * Turns the bytes into a raw graph in one forward pass, then resolves that graph into a tree of
 * values. Top-level records go through ReadObjectRecord to ReadClass or ReadArray, whose members
 * and elements come from ReadValueRecord, which returns to ReadObjectRecord for a definition met
 * inline. Store files each definition under its id and its user keeps just that id, so a reference
 * may come before its target. Libraries and class layouts, in contrast, must be read before a
 * record names them. A format error thrown at any depth ends in Read as an error result.
 */
#include "engine/platform/NrbfReader.h"

#include <algorithm>
#include <limits>
#include <new>

namespace engine {

NrbfResult<NrbfValue> NrbfReader::Read(std::span<const uint8_t> bytes,
                                       const NrbfReadLimits& limits) {
    try {
        NrbfReader reader(bytes, limits);
        const int32_t rootId = reader.ReadHeader();
        for (;;) {
            // The enum has a fixed underlying type, so any byte converts; ReadObjectRecord refuses
            // the codes that define nothing.
            const auto type = NrbfRecordType(reader.in_.Byte());
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) reader.ReadLibrary();
            else reader.ReadObjectRecord(type, 0, false);
        }
        // A reference may point forward, so its target can be looked up only now that all records
        // are in.
        for (int32_t id : reader.references_) {
            if (!reader.graph_.records.contains(id))
                throw NrbfFormatError("reference to the undefined object " + std::to_string(id));
        }
        // What follows the end record is not part of the message, as for .NET.
        return NrbfResult<NrbfValue>::Ok(reader.graph_.Resolve(rootId, limits));
    } catch (const NrbfFormatError& error) {
        return NrbfResult<NrbfValue>::Fail(error.what());
    } catch (const std::bad_alloc&) {
        return NrbfResult<NrbfValue>::Fail("out of memory");
    }
}

NrbfReader::NrbfReader(std::span<const uint8_t> bytes, const NrbfReadLimits& limits)
    : in_(bytes), limits_(limits) {}

int32_t NrbfReader::ReadHeader() {
    // The fields must be consumed in stream order, the unused header id included, or all that
    // follows is read from the wrong place.
    if (NrbfRecordType(in_.Byte()) != NrbfRecordType::SerializedStreamHeader)
        in_.Fail("no stream header");
    const auto rootId = in_.Fixed<int32_t>();
    in_.Fixed<int32_t>();  // header id: only remoting messages use it
    const auto major = in_.Fixed<int32_t>();
    const auto minor = in_.Fixed<int32_t>();
    if (major != 1 || minor != 0) in_.Fail("unknown format version");
    return rootId;
}

// For names that may not be empty: libraries, classes and class types. ReadClass reads member
// names directly, so those may be.
std::string NrbfReader::ReadName(std::string_view what) {
    std::string name = in_.LengthPrefixedString();
    if (name.empty()) in_.Fail(std::string(what) + " without a name");
    return name;
}

void NrbfReader::ReadLibrary() {
    const auto id = in_.Fixed<int32_t>();
    // The id was read in a statement of its own because it precedes the name in the stream.
    // emplace leaves an existing entry alone, which is how a second use of the id shows.
    if (!libraries_.emplace(id, ReadName("a library")).second)
        in_.Fail("duplicate library id " + std::to_string(id));
}

// Finds only libraries already read, so a library record has to precede the class or type that
// names it.
const std::string& NrbfReader::LibraryName(int32_t libraryId) const {
    auto found = libraries_.find(libraryId);
    if (found == libraries_.end()) in_.Fail("unknown library id " + std::to_string(libraryId));
    return found->second;
}

// Called once a record is complete, so an object nested inline is stored before the one that holds
// it. A repeated id fails instead of replacing the first record.
void NrbfReader::Store(int32_t id, NrbfRawRecord record) {
    if (!graph_.records.emplace(id, std::move(record)).second)
        in_.Fail("duplicate object id " + std::to_string(id));
}

// Loops only to step over library records, which may stand before a value but are not one. A run
// of nulls comes back as a single entry that the caller must count as several elements.
NrbfRawValue NrbfReader::ReadValueRecord(size_t depth, bool inArray) {
    for (;;) {
        const auto type = NrbfRecordType(in_.Byte());
        switch (type) {
        case NrbfRecordType::BinaryLibrary:
            ReadLibrary();  // it comes just before the first record that uses it
            continue;
        case NrbfRecordType::ObjectNull: return NrbfValue();
        case NrbfRecordType::ObjectNullMultiple256:
        case NrbfRecordType::ObjectNullMultiple: {
            // A member takes exactly one value, so a run could not be matched to the members that
            // follow.
            if (!inArray) in_.Fail("a run of nulls outside an array");
            const int32_t count = type == NrbfRecordType::ObjectNullMultiple256
                                      ? in_.Byte()
                                      : in_.Count("null count");
            // Every entry has to stand for at least one element, or ReadElements would store it
            // without coming nearer to its end.
            if (count == 0) in_.Fail("an empty run of nulls");
            return NrbfRawNullRun{count};
        }
        case NrbfRecordType::MemberReference: {
            const auto id = in_.Fixed<int32_t>();
            // Remembered for the check at the end of Read; the target need not have been read yet.
            references_.push_back(id);
            return NrbfRawRef{id};
        }
        case NrbfRecordType::MemberPrimitiveTyped: return in_.Primitive(in_.PrimitiveTypeCode());
        // An inline definition yields the same NrbfRawRef as a reference, with the object itself
        // kept in the graph under its id.
        default: return NrbfRawRef{ReadObjectRecord(type, depth, true)};
        }
    }
}

NrbfRawValue NrbfReader::ReadMemberValue(const NrbfMemberType& type, size_t depth) {
    // The class record already gave the primitive's type, so its bytes follow with no record code
    // before them.
    if (type.binaryType == NrbfBinaryType::Primitive) return in_.Primitive(type.primitiveType);
    return ReadValueRecord(depth, false);
}

int32_t NrbfReader::ReadObjectRecord(NrbfRecordType type, size_t depth, bool inlined) {
    // ReadClass and ReadArray pass depth + 1 for what they contain, so this check bounds the
    // recursion of the whole reader. With a limit of 64, a top-level object is at depth 0 and a
    // record at depth 65 is refused, strings included.
    if (depth > limits_.maxDepth) in_.Fail("records nested too deeply");
    switch (type) {
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembers:
    case NrbfRecordType::ClassWithMembers:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes: return ReadClass(type, depth, inlined);
    case NrbfRecordType::BinaryObjectString: {
        const auto id = in_.Fixed<int32_t>();
        Store(id, in_.LengthPrefixedString());
        return id;
    }
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::ArraySinglePrimitive:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString: return ReadArray(type, depth);
    default: in_.Fail("unexpected record type " + std::to_string(int(type)));
    }
}

NrbfBinaryType NrbfReader::ReadBinaryType() {
    const uint8_t code = in_.Byte();
    if (code > uint8_t(NrbfBinaryType::PrimitiveArray))
        in_.Fail("invalid binary type " + std::to_string(code));
    return NrbfBinaryType(code);
}

NrbfMemberType NrbfReader::ReadAdditionalTypeInfo(NrbfBinaryType binaryType) {
    // The fields a type does not use are zero or empty, just as the NrbfMemberType factories leave
    // them, so types from both sources compare equal.
    NrbfMemberType type{binaryType, {}, {}, {}};
    switch (binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: type.primitiveType = in_.PrimitiveTypeCode(); break;
    case NrbfBinaryType::SystemClass: type.className = ReadName("a class type"); break;
    case NrbfBinaryType::Class:
        type.className = ReadName("a class type");
        type.libraryName = LibraryName(in_.Fixed<int32_t>());
        break;
    // String, Object, ObjectArray and StringArray are complete by their code and have nothing more
    // in the stream.
    default: break;
    }
    return type;
}

// Reads the layout, or finds the one an earlier object brought, and then one value for each member
// type in it.
int32_t NrbfReader::ReadClass(NrbfRecordType type, size_t depth, bool inlined) {
    const auto id = in_.Fixed<int32_t>();
    size_t classIndex;
    if (type == NrbfRecordType::ClassWithId) {
        // The second id is that of an object whose class record was read before, not an id of the
        // class itself.
        auto found = classOfObject_.find(in_.Fixed<int32_t>());
        if (found == classOfObject_.end()) in_.Fail("class of an unknown object");
        classIndex = found->second;
    } else {
        NrbfRawClass rawClass;
        rawClass.name = ReadName("a class");
        const int32_t count = in_.Count("member count");
        // Every member takes a byte at least: its name's length.
        if (size_t(count) > in_.Remaining()) in_.Fail("member count beyond the input");
        rawClass.memberNames.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i)
            rawClass.memberNames.push_back(in_.LengthPrefixedString());
        const bool typed = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                           type == NrbfRecordType::ClassWithMembersAndTypes;
        if (typed) {
            // The stream holds the type codes of all members first and their additional data after
            // them, hence two passes.
            std::vector<NrbfBinaryType> binaryTypes;
            for (int32_t i = 0; i < count; ++i) binaryTypes.push_back(ReadBinaryType());
            for (NrbfBinaryType binaryType : binaryTypes)
                rawClass.memberTypes.push_back(ReadAdditionalTypeInfo(binaryType));
        } else {
            // Without types every member value is a record of its own.
            rawClass.memberTypes.assign(size_t(count), NrbfMemberType::Object());
        }
        // The class's own library id comes last, after the member types; system classes have none.
        if (type == NrbfRecordType::ClassWithMembers ||
            type == NrbfRecordType::ClassWithMembersAndTypes)
            rawClass.libraryName = LibraryName(in_.Fixed<int32_t>());
        graph_.classes.push_back(std::move(rawClass));
        classIndex = graph_.classes.size() - 1;
    }
    // Registered before the members are read, because an object nested in them may name this one
    // as the source of its class.
    classOfObject_[id] = classIndex;

    const std::vector<NrbfMemberType>& memberTypes = graph_.classes[classIndex].memberTypes;
    // Each member value takes a byte at least, so this bounds the reserve below, also when a few
    // bytes of ClassWithId reuse a large layout.
    if (memberTypes.size() > in_.Remaining()) in_.Fail("truncated object");
    NrbfRawObject object{classIndex, {}, inlined};
    object.values.reserve(memberTypes.size());
    for (const NrbfMemberType& memberType : memberTypes)
        object.values.push_back(ReadMemberValue(memberType, depth + 1));
    Store(id, std::move(object));
    return id;
}

// Brings the general and the three compact array records to one form: lengths, element type and
// total count. The elements follow in the same way for all of them.
int32_t NrbfReader::ReadArray(NrbfRecordType type, size_t depth) {
    const auto id = in_.Fixed<int32_t>();
    NrbfRawArray array;
    if (type == NrbfRecordType::BinaryArray) {
        const uint8_t shape = in_.Byte();
        if (shape > uint8_t(NrbfArrayType::RectangularOffset))
            in_.Fail("invalid array type " + std::to_string(shape));
        const auto arrayType = NrbfArrayType(shape);
        const int32_t rank = in_.Count("rank");
        const bool rectangular = arrayType == NrbfArrayType::Rectangular ||
                                 arrayType == NrbfArrayType::RectangularOffset;
        // .NET arrays have at most 32 dimensions; only rectangular ones more than one.
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1)) in_.Fail("invalid rank");
        // The check after each step keeps both factors below 2^31, so the 64-bit product cannot
        // overflow. Lengths of 65536 and 32768 give 2^31, one more than the largest int32, and are
        // refused.
        int64_t count = 1;
        for (int32_t i = 0; i < rank; ++i) {
            array.lengths.push_back(in_.Count("array length"));
            count *= array.lengths.back();
            if (count > std::numeric_limits<int32_t>::max()) in_.Fail("array too large");
        }
        // Relies on the order of NrbfArrayType: the three kinds with lower bounds have the highest
        // codes. A bound is signed and may be negative.
        if (arrayType >= NrbfArrayType::SingleOffset) {
            for (int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(in_.Fixed<int32_t>());
        }
        array.elementType = ReadAdditionalTypeInfo(ReadBinaryType());
        array.elementCount = count;
    } else {
        array.elementCount = in_.Count("array length");
        array.lengths = {int32_t(array.elementCount)};
        if (type == NrbfRecordType::ArraySinglePrimitive)
            array.elementType = NrbfMemberType::Primitive(in_.PrimitiveTypeCode());
        else if (type == NrbfRecordType::ArraySingleString)
            array.elementType = NrbfMemberType::String();
        else
            array.elementType = NrbfMemberType::Object();
    }
    array.elements = ReadElements(array.elementType, array.elementCount, depth);
    Store(id, std::move(array));
    return id;
}

std::vector<NrbfRawValue> NrbfReader::ReadElements(const NrbfMemberType& elementType,
                                                   int64_t count, size_t depth) {
    std::vector<NrbfRawValue> elements;
    if (elementType.binaryType == NrbfBinaryType::Primitive) {
        const size_t size = NrbfInput::MinimumSize(elementType.primitiveType);
        // With elements of at least 4 bytes and 10 bytes left, no more than 2 pass, so the reserve
        // stays in proportion to the input.
        if (uint64_t(count) > in_.Remaining() / size) in_.Fail("array length beyond the input");
        elements.reserve(size_t(count));
        for (int64_t i = 0; i < count; ++i)
            elements.push_back(in_.Primitive(elementType.primitiveType));
        return elements;
    }
    // A run of nulls stands for many elements, so the length alone bounds nothing here;
    // space grows with the records actually read.
    elements.reserve(std::min(size_t(count), in_.Remaining()));
    // left counts elements while the vector holds entries, so it may end up shorter than count.
    // For a length of 5, a string, a run of 3 nulls and a reference take left from 5 to 4, 1 and 0
    // and leave 3 entries.
    for (int64_t left = count; left > 0;) {
        NrbfRawValue element = ReadValueRecord(depth + 1, true);
        const auto* nulls = std::get_if<NrbfRawNullRun>(&element);
        const int64_t taken = nulls ? nulls->count : 1;
        if (taken > left) in_.Fail("a run of nulls past the end of its array");
        left -= taken;
        elements.push_back(std::move(element));
    }
    return elements;
}

}  // namespace engine
