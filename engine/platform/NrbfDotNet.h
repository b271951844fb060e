#pragma once
// The shapes .NET gives common types in a serialised graph, so that code mapping its records
// to the model builds and reads them in one line: a List<string> and an enumeration value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfValue.h"

namespace engine {

class NrbfDotNet {
public:
    static constexpr std::string_view kStringListClass =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

    // A member holding a List<string>: `_items` has `capacity` slots (nulls after the items),
    // `_size` the item count, `_version` the list's modification counter.
    static NrbfMember StringListMember(std::string name, std::span<const std::string> items,
                                       int32_t capacity, int32_t version);
    // The capacity a list reaches when its items are added one by one: 0, then 4, doubling.
    static int32_t GrownCapacity(size_t itemCount);
    // The items of a List<string> (a null item stays null); nothing when the value is not one.
    static std::optional<std::vector<std::optional<std::string>>> ReadStringList(
        const NrbfValue& value);

    // A member holding a value of an enumeration: an inline object with the single member
    // `value__`.
    static NrbfMember EnumMember(std::string name, std::string enumClass, std::string library,
                                 int32_t value);
    static std::optional<int32_t> ReadEnum(const NrbfValue& value);
};

}  // namespace engine
