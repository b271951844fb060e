/*
 * Builds and takes apart the object layouts of a string list and an enumeration value. The
 * builders return a complete member: name, declared type and object. The readers check the shape
 * step by step and give nothing at the first mismatch, never a partial result.
 */
#include "engine/platform/NrbfDotNet.h"

namespace engine {

namespace {

// Other runtimes name another mscorlib version in the element type, so only this much is
// compared.
constexpr std::string_view kStringListPrefix = "System.Collections.Generic.List`1[[System.String,";

}  // namespace

NrbfMember NrbfDotNet::StringListMember(std::string name, std::span<const std::string> items,
                                        int32_t capacity, int32_t version) {
    std::vector<NrbfValue> slots(items.begin(), items.end());
    // Capacity only adds slots: 5 items with capacity 8 get three trailing nulls, while capacity 2
    // still leaves 5 slots.
    if (capacity > int32_t(slots.size())) slots.resize(size_t(capacity));
    // The library name is empty because the list is declared as a system class, and the object is
    // not inlined, unlike an enumeration value.
    NrbfObject list{std::string(kStringListClass), {}, {}, false};
    list.members = {
        {"_items", NrbfMemberType::StringArray(),
         NrbfArray::Single(NrbfMemberType::String(), std::move(slots))},
        {"_size", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), int32_t(items.size())},
        {"_version", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), version},
    };
    return {std::move(name), NrbfMemberType::SystemClass(std::string(kStringListClass)),
            std::move(list)};
}

int32_t NrbfDotNet::GrownCapacity(size_t itemCount) {
    // Handled apart, since the doubling starts at 4 and would give an empty list four slots. Five
    // items go from 4 to 8.
    if (itemCount == 0) return 0;
    size_t capacity = 4;
    while (capacity < itemCount) capacity *= 2;
    return int32_t(capacity);
}

std::optional<std::vector<std::optional<std::string>>> NrbfDotNet::ReadStringList(
    const NrbfValue& value) {
    const NrbfObject* list = value.AsObject();
    if (!list || !list->className.starts_with(kStringListPrefix)) return std::nullopt;
    const NrbfValue* items = list->Member("_items");
    const NrbfValue* size = list->Member("_size");
    if (!items || !size || !size->As<int32_t>()) return std::nullopt;
    const int32_t count = *size->As<int32_t>();
    const NrbfArray* slots = items->AsArray();
    const size_t slotCount = slots ? slots->elements.size() : 0;
    // A missing array counts as zero slots, so only a size of 0 passes with it and the loop below
    // never touches the null pointer.
    if (count < 0 || size_t(count) > slotCount) return std::nullopt;

    std::vector<std::optional<std::string>> result;
    // Slots beyond the size are spare capacity, not null items, and are not read.
    for (int32_t i = 0; i < count; ++i) {
        const NrbfValue& item = slots->elements[size_t(i)];
        if (const std::string* text = item.AsString()) result.emplace_back(*text);
        else if (item.IsNull()) result.emplace_back(std::nullopt);
        else return std::nullopt;
    }
    return result;
}

NrbfMember NrbfDotNet::EnumMember(std::string name, std::string enumClass, std::string library,
                                  int32_t value) {
    // The type must be built first, as the next statement moves both names away.
    NrbfMemberType type = NrbfMemberType::Class(enumClass, library);
    NrbfObject object{std::move(enumClass), std::move(library),
                      {NrbfMember::Of("value__", value)}, true};
    return {std::move(name), std::move(type), std::move(object)};
}

// The class name is not checked: any object with an Int32 `value__` is accepted, so the caller
// must know which enumeration it expects. Another underlying type gives nothing.
std::optional<int32_t> NrbfDotNet::ReadEnum(const NrbfValue& value) {
    const NrbfObject* object = value.AsObject();
    const NrbfValue* underlying = object ? object->Member("value__") : nullptr;
    if (!underlying || !underlying->As<int32_t>()) return std::nullopt;
    return *underlying->As<int32_t>();
}

}  // namespace engine
