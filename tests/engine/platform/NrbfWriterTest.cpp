// The writer refuses, with a reason, models that the format cannot hold.
#include <gtest/gtest.h>

#include "engine/platform/NrbfWriter.h"

namespace engine::platform_test {
namespace {

using P = NrbfPrimitiveType;

// Puts the member into a root that has a class name and a library, so that a refusal comes from
// the member and not from its surroundings.
NrbfObject WithMember(NrbfMember member) { return {"Root", "Lib", {std::move(member)}, false}; }

TEST(NrbfWriter, RefusesModelsTheFormatCannotHold) {
    const auto int32 = NrbfMemberType::Primitive(P::Int32);
    // `error` is only a part of the expected message. Lengths {2, 2} ask for four elements where
    // three are given. The class type is refused even though its value is null, because the
    // declared type is written too. 0xD800 alone has no UTF-8 form, so it cannot be stored as a
    // char.
    const struct {
        const char* name;
        NrbfObject root;
        const char* error;
    } cases[] = {
        {"string member holding a number", WithMember({"m", NrbfMemberType::String(), 5}), "does not admit"},
        {"primitive member holding null", WithMember({"m", int32, NrbfValue()}), "does not admit"},
        {"primitive of another type", WithMember({"m", int32, int64_t{5}}), "does not admit"},
        {"array lengths not matching its elements",
         WithMember(NrbfMember::Of("m", NrbfArray{int32, {2, 2}, {}, {1, 2, 3}})), "lengths do not match"},
        {"array without dimensions", WithMember(NrbfMember::Of("m", NrbfArray{int32, {}, {}, {}})),
         "without dimensions"},
        {"array element of another type",
         WithMember(NrbfMember::Of("m", NrbfArray::Single(int32, {"text"}))), "element type does not admit"},
        {"class type without a library",
         WithMember({"m", NrbfMemberType::Class("E", ""), NrbfValue()}), "without a library"},
        {"object without a class name", NrbfObject{}, "without a class name"},
        {"decimal that is not a number", WithMember(NrbfMember::Of("m", NrbfDecimal{"1e5"})), "invalid decimal"},
        {"char that is half a surrogate pair", WithMember(NrbfMember::Of("m", NrbfChar{0xD800})),
         "surrogate"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        const auto written = NrbfWriter::Write(refused.root);
        // Has to be an ASSERT: the next line reads the error, which exists only if the write was
        // refused.
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().find(refused.error), std::string::npos) << written.error();
    }
}

}  // namespace
}  // namespace engine::platform_test
