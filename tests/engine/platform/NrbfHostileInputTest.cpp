// Damaged and hostile streams give an error, never a crash, a hang or a large allocation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "fuzz/nrbf/NrbfRoundTripCheck.h"
#include "tests/engine/platform/AllocationTracker.h"
#include "tests/engine/platform/GameDataFixture.h"
#include "tests/engine/platform/NrbfStreamBuilder.h"

namespace engine::platform_test {
namespace {

using R = NrbfRecordType;
using B = NrbfBinaryType;
using P = NrbfPrimitiveType;
using Build = std::function<void(NrbfStreamBuilder&)>;

// The largest length or count that an Int32 field can claim.
constexpr int32_t kMaxInt = 0x7FFFFFFF;

// Sharing equal strings puts a string reference into the stream, so the damage tests below reach
// that kind of record too.
std::vector<uint8_t> GameDataBytes() {
    return NrbfWriter::Write(GameDataFixture(), {.shareEqualStrings = true}).value();
}

// A root object with one member of the given type whose value `value` writes.
Build OneMember(B type, Build additionalInfo, Build value) {
    // Captures by copy, because the returned function is kept in a table and runs long after the
    // arguments are gone.
    return [=](NrbfStreamBuilder& s) {
        // Object 1, named "Root", declares one member "m". The type's extra information comes
        // after the type byte and before the value, so a primitive member writes its primitive
        // code there and its raw bytes next.
        s.Header().Record(R::SystemClassWithMembersAndTypes).Int32(1).String("Root").Int32(1)
            .String("m").Type(type);
        additionalInfo(s);
        value(s);
        s.End();
    };
}
// Must stand above the table, which copies it during initialisation; within one file, that runs
// from top to bottom.
const Build kNothing = [](NrbfStreamBuilder&) {};

struct HostileCase {
    const char* name;
    Build build;
    // Only a part of the message, looked for with find.
    const char* error;
};

// Each row writes just enough to reach the check it names, and several stop right after the bad
// field, so a reader that went on would report a truncation instead. String lengths take seven
// bits per byte, lowest first: FF FF FF FF 07 gives 28 set bits plus 7 shifted by 28, which is
// 2147483647, a legal length but far more than the input. With 7F as the last byte the value no
// longer fits an Int32.
const HostileCase kHostileCases[] = {
    {"empty", [](auto&) {}, "truncated"},
    {"no header", [](auto& s) { s.Text(1, "x").End(); }, "no stream header"},
    {"other version", [](auto& s) { s.Record(R::SerializedStreamHeader).Int32(1).Int32(-1).Int32(2).Int32(0); },
     "unknown format version"},
    {"no end", [](auto& s) { s.Header().Text(1, "x"); }, "truncated"},
    {"unknown record", [](auto& s) { s.Header().Byte(42); }, "unexpected record type 42"},
    {"method call record", [](auto& s) { s.Header().Byte(21); }, "unexpected record type 21"},
    {"string longer than the input",
     [](auto& s) { s.Header().Record(R::BinaryObjectString).Int32(1).Raw("\xFF\xFF\xFF\xFF\x07" "abc"); },
     "truncated string"},
    {"string length beyond Int32",
     [](auto& s) { s.Header().Record(R::BinaryObjectString).Int32(1).Raw("\xFF\xFF\xFF\xFF\x7F"); },
     "string length out of range"},
    {"member count beyond the input",
     [](auto& s) { s.Header().Record(R::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(kMaxInt); },
     "member count beyond the input"},
    {"negative member count",
     [](auto& s) { s.Header().Record(R::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(-1); },
     "negative member count"},
    {"class without a name",
     [](auto& s) { s.Header().Record(R::SystemClassWithMembers).Int32(1).String("").Int32(0).End(); },
     "a class without a name"},
    {"primitive array beyond the input",
     [](auto& s) { s.Header().Record(R::ArraySinglePrimitive).Int32(1).Int32(kMaxInt).Type(P::Int64); },
     "array length beyond the input"},
    {"array of nulls beyond the limits",
     [](auto& s) {
         // The run of nulls fills the array exactly, so the structure is valid and only the limit
         // on values can refuse it. A few bytes would otherwise become two billion elements.
         s.Header().Record(R::ArraySingleString).Int32(1).Int32(kMaxInt)
             .Record(R::ObjectNullMultiple).Int32(kMaxInt).End();
     },
     "more values than allowed"},
    {"array dimensions overflow",
     [](auto& s) {
         // The product of the two lengths is close to 2 to the 62nd, too large for a 32-bit count.
         // No element type follows, so the error has to come from the lengths alone.
         s.Header().Record(R::BinaryArray).Int32(1).Byte(2).Int32(2).Int32(kMaxInt).Int32(kMaxInt);
     },
     "array too large"},
    {"rank zero", [](auto& s) { s.Header().Record(R::BinaryArray).Int32(1).Byte(0).Int32(0); }, "invalid rank"},
    {"two dimensions of a single array",
     [](auto& s) { s.Header().Record(R::BinaryArray).Int32(1).Byte(0).Int32(2); }, "invalid rank"},
    {"unknown array type", [](auto& s) { s.Header().Record(R::BinaryArray).Int32(1).Byte(6); }, "invalid array type"},
    {"duplicate object id", [](auto& s) { s.Header().Text(1, "a").Text(1, "b").End(); }, "duplicate object id 1"},
    {"duplicate library id", [](auto& s) { s.Header().Library(2, "a").Library(2, "b"); }, "duplicate library id 2"},
    {"reference to nothing",
     OneMember(B::String, kNothing, [](auto& s) { s.Reference(9); }), "undefined object 9"},
    {"root that is not there", [](auto& s) { s.Header(5).Text(1, "a").End(); }, "undefined object 5"},
    {"null run outside an array",
     OneMember(B::Object, kNothing, [](auto& s) { s.Record(R::ObjectNullMultiple256).Byte(2); }),
     "outside an array"},
    {"null run past the array's end",
     [](auto& s) { s.Header().Record(R::ArraySingleObject).Int32(1).Int32(2).Record(R::ObjectNullMultiple256).Byte(3); },
     "past the end of its array"},
    {"empty null run",
     [](auto& s) { s.Header().Record(R::ArraySingleObject).Int32(1).Int32(2).Record(R::ObjectNullMultiple256).Byte(0); },
     "an empty run of nulls"},
    {"class of an unknown object", [](auto& s) { s.Header().Record(R::ClassWithId).Int32(1).Int32(77); },
     "class of an unknown object"},
    {"unknown library",
     OneMember(B::Class, [](auto& s) { s.String("E").Int32(3); }, kNothing), "unknown library id 3"},
    {"unused primitive code",
     OneMember(B::Primitive, [](auto& s) { s.Byte(4); }, kNothing), "invalid primitive type 4"},
    {"string as a primitive member",
     OneMember(B::Primitive, [](auto& s) { s.Byte(18); }, kNothing), "invalid primitive type 18"},
    {"member value cut off",
     OneMember(B::Primitive, [](auto& s) { s.Type(P::Int32); }, [](auto& s) { s.Byte(1); }),
     "truncated value"},
    {"remoting primitive code",
     OneMember(B::Object, kNothing, [](auto& s) { s.Record(R::MemberPrimitiveTyped).Byte(18); }),
     "invalid primitive type 18"},
    {"unknown binary type", OneMember(B(8), kNothing, kNothing), "invalid binary type 8"},
    {"string member holding a number",
     OneMember(B::String, kNothing, [](auto& s) { s.Record(R::MemberPrimitiveTyped).Type(P::Int32).Int32(1); }),
     "does not fit its declared type"},
    {"string array holding an object",
     [](auto& s) {
         // Object 2 is defined after the array, so its type can be checked only once the reference
         // is resolved.
         s.Header().Record(R::ArraySingleString).Int32(1).Int32(1).Reference(2);
         s.SystemClass(2, "C", {}, B::Object).End();
     },
     "does not fit its declared type"},
    {"half a surrogate as a char",
     OneMember(B::Primitive, [](auto& s) { s.Type(P::Char); }, [](auto& s) { s.Raw("\xED\xA0\x80"); }),
     "invalid char"},
    {"char beyond the basic plane",
     OneMember(B::Primitive, [](auto& s) { s.Type(P::Char); }, [](auto& s) { s.Raw("\xF0\x9F\x82\xA1"); }),
     "invalid char"},
    {"decimal in exponent form",
     OneMember(B::Primitive, [](auto& s) { s.Type(P::Decimal); }, [](auto& s) { s.String("1e5"); }),
     "invalid decimal"},
    {"objects referring to each other",
     [](auto& s) {
         // The first reference points forward and the second back, so the cycle shows only when
         // both objects are known.
         s.Header().SystemClass(1, "A", {"b"}, B::Object).Reference(2);
         s.SystemClass(2, "B", {"a"}, B::Object).Reference(1).End();
     },
     "reference cycle"},
    {"array holding itself",
     [](auto& s) { s.Header().Record(R::ArraySingleObject).Int32(1).Int32(1).Reference(1).End(); },
     "reference cycle"},
    {"records nested without end",
     [](auto& s) {
         s.Header().SystemClass(1, "Deep", {"next"}, B::Object);
         // Each record is the "next" value of the one before and reuses the layout of object 1. A
         // reader that recursed without a limit would use up its stack on these 99,998 levels.
         for (int i = 2; i < 100000; ++i) s.Record(R::ClassWithId).Int32(i).Int32(1);
     },
     "records nested too deeply"},
    {"references doubling at every level",
     [](auto& s) {
         s.Header();
         // Arrays 1 to 39 each hold the next one twice, so array 40 would appear 2 to the 39th
         // times if every reference were expanded into a copy. The stream itself stays tiny and
         // has no cycle.
         for (int i = 1; i < 40; ++i)
             s.Record(R::ArraySingleObject).Int32(i).Int32(2).Reference(i + 1).Reference(i + 1);
         s.Record(R::ArraySingleObject).Int32(40).Int32(0).End();
     },
     "more values than allowed"},
    {"one long string referred to many times",
     [](auto& s) {
         // One string of 1000 characters and 99,999 references to it stand for 100 million
         // characters, while a reference adds only a few bytes to the stream.
         s.Header().Record(R::ArraySingleString).Int32(1).Int32(100000).Text(2, std::string(1000, 'x'));
         for (int i = 1; i < 100000; ++i) s.Reference(2);
         s.End();
     },
     "more text than allowed"},
};

TEST(NrbfHostileInput, EachGivesItsErrorWithoutALargeAllocation) {
    for (const HostileCase& hostile : kHostileCases) {
        SCOPED_TRACE(hostile.name);
        NrbfStreamBuilder stream;
        hostile.build(stream);
        // Created after the stream is built, so the builder's own buffers do not count.
        AllocationTracker allocations;
        const auto read = NrbfReader::Read(stream.bytes);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(hostile.error), std::string::npos) << read.error();
        // Space follows what the input holds, never what a length in it claims.
        EXPECT_LT(allocations.LargestRequest(), 64 * stream.bytes.size() + (64 << 10));
    }
}

// The records lie side by side and are linked by forward references, so this limits the depth of
// the resulting graph, not the nesting of records in the stream. Objects 1 to 99 lead to string
// 100: too deep by default, accepted with maxDepth 200.
TEST(NrbfHostileInput, ChainsDeeperThanTheLimitAreRefused) {
    NrbfStreamBuilder stream;
    stream.Header().SystemClass(1, "Link", {"next"}, B::Object).Reference(2);
    for (int i = 2; i < 100; ++i) stream.Record(R::ClassWithId).Int32(i).Int32(1).Reference(i + 1);
    stream.Text(100, "last").End();
    const auto read = NrbfReader::Read(stream.bytes);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("nested too deeply"), std::string::npos) << read.error();
    EXPECT_TRUE(NrbfReader::Read(stream.bytes, {.maxDepth = 200}));
}

TEST(NrbfHostileInput, EveryTruncationOfAFileIsAnError) {
    const std::vector<uint8_t> bytes = GameDataBytes();
    // Stops one short of the full size, since the whole file is valid.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(NrbfReader::Read(std::span(bytes.data(), length))) << length;
    }
}

// A changed byte either breaks the structure (an error) or changes a value: then the graph
// read is one the writer can write and read back.
TEST(NrbfHostileInput, AnyChangedByteGivesAnErrorOrAGraphThatRoundTrips) {
    const std::vector<uint8_t> original = GameDataBytes();
    for (size_t at = 0; at < original.size(); ++at) {
        // Flips the lowest bit, flips the highest bit, then sets all bits to 0 and to 1. A byte of
        // 0x01 becomes 0x00, 0x81, 0x00 and 0xFF; a repeated or unchanged value does no harm.
        for (uint8_t change : {uint8_t(original[at] ^ 0x01), uint8_t(original[at] ^ 0x80), uint8_t{0x00},
                               uint8_t{0xFF}}) {
            // A fresh copy each time, so exactly one byte differs from the valid file at most.
            std::vector<uint8_t> bytes = original;
            bytes[at] = change;
            ASSERT_EQ(NrbfRoundTripProblem(bytes), "") << "byte " << at << " set to " << int(change);
        }
    }
}

}  // namespace
}  // namespace engine::platform_test
