/*
 * Turns serialized objects and values into readable text for GoogleTest's failure messages.
 * GoogleTest finds PrintTo by argument-dependent lookup, so the functions live in the namespace of
 * the types they print, not in the tests' namespace. The two overloads call each other: an object
 * prints its members' values, and a value that holds an object or an array goes back down into it.
 */
#include "tests/engine/platform/NrbfPrint.h"

namespace engine {

namespace {

// The enums are cast to int to print their codes; names are added only when present, as in "<3/0
// Name @Library>".
void PrintType(const NrbfMemberType& type, std::ostream& out) {
    out << "<" << int(type.binaryType) << "/" << int(type.primitiveType);
    if (!type.className.empty()) out << " " << type.className;
    if (!type.libraryName.empty()) out << " @" << type.libraryName;
    out << ">";
}

}  // namespace

void PrintTo(const NrbfObject& object, std::ostream* out) {
    *out << object.className;
    if (!object.libraryName.empty()) *out << " @" << object.libraryName;
    if (object.isValueType) *out << " (value type)";
    *out << " {";
    for (const NrbfMember& member : object.members) {
        *out << " " << member.name;
        PrintType(member.type, *out);
        *out << "=";
        // Recurses through the overload for values, which is defined below.
        PrintTo(member.value, out);
        *out << ";";
    }
    *out << " }";
}

void PrintTo(const NrbfValue& value, std::ostream* out) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // The order of the branches matters: bool has to be caught before the final one, which
            // handles the plain numbers. There the unary plus promotes one-byte integers to int,
            // so they print as numbers and not as characters.
            if constexpr (std::is_same_v<T, NrbfNull>) *out << "null";
            else if constexpr (std::is_same_v<T, std::string>) *out << '"' << held << '"';
            else if constexpr (std::is_same_v<T, NrbfBox<NrbfObject>>) PrintTo(*held, out);
            else if constexpr (std::is_same_v<T, NrbfBox<NrbfArray>>) {
                *out << "array";
                PrintType(held->elementType, *out);
                // A two by three array with lower bounds 0 and 1 prints "[2][3]@0@1" after its
                // element type.
                for (int32_t length : held->lengths) *out << "[" << length << "]";
                for (int32_t bound : held->lowerBounds) *out << "@" << bound;
                *out << " {";
                for (const NrbfValue& element : held->elements) {
                    *out << " ";
                    PrintTo(element, out);
                }
                *out << " }";
            } else if constexpr (std::is_same_v<T, NrbfChar>) *out << "char " << int(held.unit);
            else if constexpr (std::is_same_v<T, NrbfDecimal>) *out << "decimal " << held.text;
            else if constexpr (std::is_same_v<T, NrbfTimeSpan>) *out << "timespan " << held.ticks;
            else if constexpr (std::is_same_v<T, NrbfDateTime>) *out << "datetime " << held.ticksAndKind;
            else if constexpr (std::is_same_v<T, bool>) *out << (held ? "true" : "false");
            else *out << +held;
        },
        value.data);
}

}  // namespace engine
