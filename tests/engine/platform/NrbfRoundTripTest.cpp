// What the writer writes, the reader reads back as the same model.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/platform/NrbfDotNet.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "tests/engine/platform/GameDataFixture.h"
#include "tests/engine/platform/NrbfPrint.h"

namespace engine::platform_test {
namespace {

using P = NrbfPrimitiveType;

// ASSERT macros cannot be used in a function that returns a value, so each failed step is recorded
// with EXPECT and gives a null value. The caller's comparison then fails as well, and no missing
// result is read.
NrbfValue RoundTrip(const NrbfObject& root, NrbfWriteOptions options = {}) {
    auto bytes = NrbfWriter::Write(root, options);
    EXPECT_TRUE(bytes) << bytes.error();
    if (!bytes) return {};
    auto read = NrbfReader::Read(bytes.value());
    EXPECT_TRUE(read) << read.error();
    return read ? read.value() : NrbfValue();
}

// Counts matches by searching again from one byte past the start of the last one, so overlapping
// matches count too: "aa" is found twice in "aaa".
size_t Occurrences(const std::vector<uint8_t>& bytes, std::string_view text) {
    size_t count = 0;
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end(); ++at)
        ++count;
    return count;
}

TEST(NrbfRoundTrip, GameDataComesBackEqualWithOrWithoutSharedStrings) {
    const NrbfObject data = GameDataFixture();
    for (bool share : {false, true}) {
        SCOPED_TRACE(share ? "shared" : "not shared");
        const NrbfValue read = RoundTrip(data, {.shareEqualStrings = share});
        ASSERT_TRUE(read.AsObject());
        EXPECT_EQ(*read.AsObject(), data);
        // The selected background is also the list's first item.
        const auto bytes = NrbfWriter::Write(data, {.shareEqualStrings = share}).value();
        // With sharing, the text itself is written once and the second place has to refer to it;
        // without sharing, each place carries its own copy. The model read back is the same, so
        // only the bytes can show the difference.
        EXPECT_EQ(Occurrences(bytes, "Green Felt"), share ? 1u : 2u);
    }
}

TEST(NrbfRoundTrip, GameDataMapsThroughTheDotNetHelpers) {
    const NrbfObject data = GameDataFixture();
    const auto backgrounds = NrbfDotNet::ReadStringList(*data.Member("unlockedThemes_Backgrounds"));
    ASSERT_TRUE(backgrounds);
    EXPECT_EQ(*backgrounds, (std::vector<std::optional<std::string>>{"Green Felt", "Blue", "Рубин"}));
    // The list has three items but its backing array has eight slots, so the slot after the last
    // item, index 3, is null. ReadStringList has to go by the item count and not by the array's
    // length, or it would return the spare slots too.
    const NrbfArray& slots = *data.Member("unlockedThemes_Backgrounds")->AsObject()->Member("_items")->AsArray();
    EXPECT_EQ(slots.elements.size(), 8u);
    EXPECT_TRUE(slots.elements[3].IsNull());
    EXPECT_EQ(NrbfDotNet::ReadEnum(*data.Member("currentLanguage")), 30);
    EXPECT_EQ(NrbfDotNet::ReadEnum(*data.Member("bestScore")), std::nullopt);

    // A list that claims more items than it has slots is not a list.
    NrbfMember broken = NrbfDotNet::StringListMember("list", std::vector<std::string>{"a"}, 1, 1);
    // The second member holds the item count. The list was built from one string, so a count of 2
    // reaches past its slots, and the helper must answer nullopt and not read beyond the array.
    std::get<NrbfBox<NrbfObject>>(broken.value.data)->members[1].value = int32_t(2);
    EXPECT_EQ(NrbfDotNet::ReadStringList(broken.value), std::nullopt);
}

TEST(NrbfRoundTrip, ListCapacityGrowsAsDotNetGrowsIt) {
    // An empty list has no slots, the first item brings four, and from there the capacity doubles
    // until the count fits: 5 items need 8 slots, 9 need 16, and 33 pass 32 and need 64.
    const std::pair<size_t, int32_t> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {33, 64}};
    for (auto [count, capacity] : cases) EXPECT_EQ(NrbfDotNet::GrownCapacity(count), capacity) << count;
}

TEST(NrbfRoundTrip, EveryPrimitiveTypeAsMemberBoxedValueAndArray) {
    // Mostly values at the edge of their type's range, where a wrong width or sign would show.
    // lowest() is the most negative double, while min() would be the smallest positive normal one.
    // The two chars take two and three bytes in UTF-8.
    const std::vector<NrbfValue> values = {
        true,
        uint8_t{255},
        NrbfChar{u'é'},
        NrbfChar{u'€'},
        NrbfDecimal{"-79228162514264337593543950335.5"},
        std::numeric_limits<double>::lowest(),
        int16_t{-32768},
        int32_t{std::numeric_limits<int32_t>::min()},
        int64_t{std::numeric_limits<int64_t>::max()},
        int8_t{-128},
        1.5e-38f,
        NrbfTimeSpan{-864000000000},
        NrbfDateTime{0x48D9A1C2B3E4F506ull},
        uint16_t{65535},
        uint32_t{4294967295u},
        uint64_t{18446744073709551615ull},
    };
    NrbfObject root{"Primitives", "Test, Version=1.0.0.0", {}, false};
    std::vector<NrbfValue> boxed;
    // Each value is stored in three ways: as a member of its own type, twice in an array of that
    // type, and as a member declared Object, where the stream must also say which primitive it is.
    // For the first value the members are m0, m0[] and m0boxed.
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string name = "m" + std::to_string(i);
        NrbfPrimitiveType type;
        ASSERT_TRUE(values[i].PrimitiveType(type));
        root.members.push_back(NrbfMember::Of(name, values[i]));
        root.members.push_back(NrbfMember::Of(std::string(name).append("[]"),
                                              NrbfArray::Single(NrbfMemberType::Primitive(type),
                                                                {values[i], values[i]})));
        root.members.push_back({std::string(name).append("boxed"), NrbfMemberType::Object(), values[i]});
        boxed.push_back(values[i]);
    }
    // All the values together in one Object array, so that neighbouring elements differ in type.
    root.members.push_back(NrbfMember::Of("boxed[]", NrbfArray::Single(NrbfMemberType::Object(), boxed)));
    EXPECT_EQ(RoundTrip(root), NrbfValue(root));
}

TEST(NrbfRoundTrip, ArraysOfEveryShape) {
    const auto int32 = NrbfMemberType::Primitive(P::Int32);
    const NrbfObject point{"Point", "Test", {NrbfMember::Of("x", 1), NrbfMember::Of("y", 2)}, true};
    const NrbfObject node{"Node", "Test", {NrbfMember::Of("name", "n")}, false};
    std::vector<NrbfValue> nulls;
    // The format has separate records for a single null, for a run whose count fits a byte and for
    // longer runs; 1, 3 and 300 call for one of each. The string after each run ends it, so the
    // runs cannot merge.
    for (int run : {1, 3, 300}) {
        nulls.insert(nulls.end(), size_t(run), NrbfValue());
        nulls.push_back("after " + std::to_string(run));
    }
    // An NrbfArray lists its element type, lengths, lower bounds and elements. Lengths {2, 3} need
    // six elements, and a lower bound of -5 with length 2 covers the indices -5 and -4. The jagged
    // array has a null row and an empty row, which must stay distinct.
    const NrbfObject root{"Arrays", "Test", {
        NrbfMember::Of("rectangular", NrbfArray{int32, {2, 3}, {}, {1, 2, 3, 4, 5, 6}}),
        NrbfMember::Of("offset", NrbfArray{int32, {2}, {-5}, {7, 8}}),
        NrbfMember::Of("rectangularOffset", NrbfArray{NrbfMemberType::String(), {1, 2}, {1, 1}, {"a", NrbfValue()}}),
        NrbfMember::Of("jagged", NrbfArray::Single(NrbfMemberType::PrimitiveArray(P::Int32),
            {NrbfArray::Single(int32, {1}), NrbfValue(), NrbfArray::Single(int32, {})})),
        NrbfMember::Of("structs", NrbfArray::Single(NrbfMemberType::Class("Point", "Test"), {point, point})),
        NrbfMember::Of("objects", NrbfArray::Single(NrbfMemberType::Object(), {node, point, 5, "s"})),
        NrbfMember::Of("nulls", NrbfArray::Single(NrbfMemberType::Object(), nulls)),
        NrbfMember::Of("empty", NrbfArray::Single(NrbfMemberType::String(), {})),
    }, false};
    EXPECT_EQ(RoundTrip(root), NrbfValue(root));
}

}  // namespace
}  // namespace engine::platform_test
