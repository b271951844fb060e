// Record forms that other writers use and this writer does not.
#include <gtest/gtest.h>

#include "engine/platform/NrbfReader.h"
#include "tests/engine/platform/NrbfPrint.h"
#include "tests/engine/platform/NrbfStreamBuilder.h"

namespace engine::platform_test {
namespace {

using R = NrbfRecordType;
using B = NrbfBinaryType;
using P = NrbfPrimitiveType;

TEST(NrbfReader, UntypedClassesForwardReferencesAndLateLibraries) {
    NrbfStreamBuilder stream;
    // Header() names object 1 as the root by default, so the class record that follows with id 1
    // is what Read returns. Library id 2 is the id that record gives at its end.
    stream.Header().Library(2, "Lib");
    // Without member types every value is a record of its own.
    stream.Record(R::ClassWithMembers).Int32(1).String("Untyped").Int32(4)
        .String("number").String("later").String("none").String("pair").Int32(2);
    stream.Record(R::MemberPrimitiveTyped).Type(P::Int32).Int32(7);
    // Id 5 is a forward reference: its string comes last in the stream, so the reader can fill
    // this member only after reading on. Id 3 is the pair, whose record comes right after the
    // root's own values.
    stream.Reference(5).Record(R::ObjectNull).Reference(3);
    stream.Record(R::SystemClassWithMembers).Int32(3).String("System.Pair").Int32(2)
        .String("d").String("items");
    stream.Record(R::MemberPrimitiveTyped).Type(P::Double).Fixed(2.5).Reference(4);
    stream.Record(R::ArraySingleObject).Int32(4).Int32(260);
    // The array announces 260 elements: this one record stands for 258 nulls, and the two Small
    // objects fill the rest.
    stream.Record(R::ObjectNullMultiple).Int32(258);
    // A library record may come between elements, just before the class that needs it.
    stream.Library(6, "Other").Record(R::ClassWithMembersAndTypes).Int32(-7).String("Small")
        .Int32(1).String("v").Type(B::Primitive).Type(P::Byte).Int32(6).Byte(9);
    // Object -8 takes its class name, member names and types from object -7, so only its value,
    // the byte 10, follows.
    stream.Record(R::ClassWithId).Int32(-8).Int32(-7).Byte(10);
    stream.Text(5, "forward").End();

    const auto read = NrbfReader::Read(stream.bytes);
    ASSERT_TRUE(read) << read.error();
    const auto object = NrbfMemberType::Object();
    // Default-constructed values are null, matching the run of 258. The two objects appended after
    // them carry true as their last field, as expected for the negative ids -7 and -8; objects 1
    // and 3 expect false.
    std::vector<NrbfValue> elements(258);
    for (uint8_t v : {9, 10})
        elements.push_back(NrbfObject{"Small", "Other", {NrbfMember::Of("v", v)}, true});
    const NrbfArray items = NrbfArray::Single(object, std::move(elements));
    const NrbfObject pair{"System.Pair", "", {{"d", object, 2.5}, {"items", object, items}}, false};
    const NrbfObject expected{"Untyped", "Lib",
                              {{"number", object, 7}, {"later", object, "forward"},
                               {"none", object, NrbfValue()}, {"pair", object, pair}},
                              false};
    EXPECT_EQ(read.value(), NrbfValue(expected));
}

TEST(NrbfReader, IllFormedUtf8BecomesReplacementCharactersAsInDotNet) {
    // A sequence that starts well but breaks off gives one replacement for the whole part, as with
    // F0 9F 82. ED may not be followed by A0, so there each of the three bytes is replaced on its
    // own. After C3 the bracket is no continuation byte, so it is kept as a character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xE2\x82\xAC", "€"},
        {"\xF0\x9F\x82\xA1", "🂡"},
        {"a\xC3(", "a\uFFFD("},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xC0\xAF", "\uFFFD\uFFFD"},            // an overlong form
        {"\xF0\x9F\x82", "\uFFFD"},              // cut short: one replacement
        {"\xFF\xFEx", "\uFFFD\uFFFDx"},
    };
    for (auto [bytes, text] : cases) {
        NrbfStreamBuilder stream;
        stream.Header().Text(1, bytes).End();
        const auto read = NrbfReader::Read(stream.bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read.value().AsString(), text);
    }
}

TEST(NrbfReader, BytesAfterTheEndRecordAreNotPartOfTheMessage) {
    NrbfStreamBuilder stream;
    // The reader has to stop at the end record; reading on would take the 07 as the type of
    // another record.
    stream.Header().Text(1, "done").End().Raw("\x07garbage");
    const auto read = NrbfReader::Read(stream.bytes);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read.value().AsString(), "done");
}

}  // namespace
}  // namespace engine::platform_test
