/*
 * Turns a saved-data record into bytes and back in two forms, JSON and an NRBF stream, and decides
 * whether a file found on disk may be used. Loading goes from file bytes through Decode to
 * FromJson or FromNrbf, which fill a record member by member, and then through the hash and range
 * checks. Saving runs the other way, through Encode and ToJson or ToNrbf, to an atomic write.
 * GameData::ForEachMember drives both directions and picks a helper overload by member type, so a
 * member of a new type needs JsonOf, TakeJson, NrbfMemberOf and TakeNrbf overloads. The hash is
 * computed over the JSON text whichever form the file has.
 */
#include <cctype>
#include <algorithm>
#include "game/app/GameDataFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/KeptFiles.h"
#include "engine/platform/NrbfDotNet.h"
#include "engine/platform/NrbfInput.h"  // ValidUtf8: text as .NET decodes it
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"

namespace fs = std::filesystem;
using engine::NrbfMember;
using engine::NrbfValue;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kLogPrefix = "Saved data";

// Carries the reason a member was refused from the Take helpers up to Filled, which turns it into
// an error text, so it does not leave the public reading functions.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Callers rely on this not returning: several of them dereference a pointer or an optional right
// after the check that calls it.
[[noreturn]] void Fail(std::string_view member, std::string_view expected) {
    throw Malformed("member " + std::string(member) + " is not " + std::string(expected));
}

void LogError(const std::string& message) {
    MyUtil::PrintLogMessage(message, MyUtil::LogMessageType::Error, MyUtil::LoggingMode::Errors, kLogPrefix);
}

// Both forms hold text as the binary form reads it back, so the hash of a record that was
// read equals the hash it was saved with.
std::string ValidText(const std::string& text) { return engine::NrbfInput::ValidUtf8(text); }

std::vector<std::string> ValidTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> valid;
    valid.reserve(texts.size());
    for (const std::string& text : texts) valid.push_back(ValidText(text));
    return valid;
}

// The JSON form cannot hold an infinity or a NaN, so no form takes one.
float FiniteFloat(double value, std::string_view member) {
    // The range test keeps the cast defined: 1e39 is finite as a double but lies above the largest
    // float, about 3.4e38. NaN has to be caught by isfinite, since a comparison with it is false.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) Fail(member, "a finite number");
    return static_cast<float>(value);
}

// A record of defaults filled in by `fill`, or the reason `fill` gave up.
template <class Fill>
GameDataFile::Read Filled(Fill&& fill) {
    // The record is local until it is complete, so a failure halfway drops the members already
    // filled and the caller gets the reason alone. Exceptions other than Malformed pass through.
    GameData record = GameData::WithoutThemes();
    try {
        fill(record);
    } catch (const Malformed& e) {
        return {std::nullopt, e.what()};
    }
    return {std::move(record), {}};
}

// ---- JSON form ----

Json JsonOf(const std::string& text) { return ValidText(text); }
// The shortest text that reads back as the same float ("0.35", not 0.3499999940395355).
Json JsonOf(float value) {
    // The shortest form of a float fits well within 32 characters, so the result of to_chars needs
    // no error check.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = value;
    // Parsing the short text as a double gives the double nearest to 0.35, which the JSON writer
    // prints as 0.35. Widening the float directly would carry its rounding error into the text and
    // so into the hash.
    std::from_chars(text, end, shortest);
    return shortest;
}
Json JsonOf(std::int32_t value) { return value; }
Json JsonOf(bool value) { return value; }
Json JsonOf(SystemLanguage value) { return static_cast<std::int32_t>(value); }
// Absent text becomes null and stays distinct from empty text, and TakeJson restores the same
// difference.
Json JsonOf(const std::optional<std::string>& text) { return text ? JsonOf(*text) : Json(nullptr); }
Json JsonOf(const std::vector<std::string>& texts) { return ValidTexts(texts); }

// A null where text is expected reads as empty text, in both forms.
void TakeJson(const Json& json, std::string_view member, std::string& out) {
    if (json.is_null()) out.clear();
    else if (json.is_string()) out = json.get<std::string>();
    else Fail(member, "a string");
}
// Whole numbers are taken too, so a volume written as 1 reads as 1.0.
void TakeJson(const Json& json, std::string_view member, float& out) {
    if (!json.is_number()) Fail(member, "a number");
    out = FiniteFloat(json.get<double>(), member);
}
// The JSON library keeps parsed non-negative integers as unsigned and negative ones as signed, so
// each kind is compared in its own 64-bit type before narrowing. 2147483647 is taken, 2147483648
// fails both branches, and 1.0 is refused because it is stored as floating point.
void TakeJson(const Json& json, std::string_view member, std::int32_t& out) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::uint64_t(kMax))
        out = static_cast<std::int32_t>(json.get<std::uint64_t>());
    else if (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= kMin &&
             json.get<std::int64_t>() <= kMax)
        out = static_cast<std::int32_t>(json.get<std::int64_t>());
    else
        Fail(member, "a 32-bit integer");
}
void TakeJson(const Json& json, std::string_view member, bool& out) {
    if (!json.is_boolean()) Fail(member, "true or false");
    out = json.get<bool>();
}
// Any 32-bit code is accepted here, including one that matches no named language.
void TakeJson(const Json& json, std::string_view member, SystemLanguage& out) {
    std::int32_t code = 0;
    TakeJson(json, member, code);
    out = static_cast<SystemLanguage>(code);
}
void TakeJson(const Json& json, std::string_view member, std::optional<std::string>& out) {
    if (json.is_null()) out.reset();
    else if (json.is_string()) out = json.get<std::string>();
    else Fail(member, "a string or null");
}
void TakeJson(const Json& json, std::string_view member, std::vector<std::string>& out) {
    // Clearing first removes whatever the default record held, so the list ends up with the file's
    // items alone; a null list reads as an empty one.
    out.clear();
    if (json.is_null()) return;
    if (!json.is_array()) Fail(member, "a list of strings");
    // emplace_back returns the new element, which the string overload fills in place. A null item
    // therefore becomes empty text, while a number among the items refuses the whole record.
    for (const Json& item : json) TakeJson(item, member, out.emplace_back());
}

// ---- binary form ----

NrbfMember NrbfMemberOf(std::string name, const std::string& text) { return NrbfMember::Of(std::move(name), ValidText(text)); }
NrbfMember NrbfMemberOf(std::string name, float value) { return NrbfMember::Of(std::move(name), value); }
NrbfMember NrbfMemberOf(std::string name, std::int32_t value) { return NrbfMember::Of(std::move(name), value); }
NrbfMember NrbfMemberOf(std::string name, bool value) { return NrbfMember::Of(std::move(name), value); }
NrbfMember NrbfMemberOf(std::string name, SystemLanguage value) {
    return engine::NrbfDotNet::EnumMember(std::move(name), std::string(GameDataFile::kLanguageClassName),
                                          std::string(GameDataFile::kLanguageLibraryName),
                                          static_cast<std::int32_t>(value));
}
NrbfMember NrbfMemberOf(std::string name, const std::optional<std::string>& text) {
    if (text) return NrbfMemberOf(std::move(name), *text);
    // The member is written even without text, because FromNrbf refuses a stream in which a member
    // is missing.
    return {std::move(name), engine::NrbfMemberType::String(), NrbfValue()};
}
// As a List<string> that had its items added one by one.
NrbfMember NrbfMemberOf(std::string name, const std::vector<std::string>& texts) {
    // A .NET list grows its array by doubling from 4, so five items added singly sit in an array
    // of eight. That is why the capacity is passed separately from the items.
    return engine::NrbfDotNet::StringListMember(std::move(name), ValidTexts(texts),
                                                engine::NrbfDotNet::GrownCapacity(texts.size()),
                                                static_cast<std::int32_t>(texts.size()));
}

void TakeNrbf(const NrbfValue& value, std::string_view member, std::string& out) {
    if (value.IsNull()) out.clear();
    else if (const std::string* text = value.AsString()) out = *text;
    else Fail(member, "a string");
}
// The stored type has to be a Single, with no conversion from other number types as in the JSON
// form. The finite check still matters, since a binary float can hold NaN or an infinity.
void TakeNrbf(const NrbfValue& value, std::string_view member, float& out) {
    const float* number = value.As<float>();
    if (!number) Fail(member, "a Single");
    out = FiniteFloat(*number, member);
}
void TakeNrbf(const NrbfValue& value, std::string_view member, std::int32_t& out) {
    const std::int32_t* number = value.As<std::int32_t>();
    if (!number) Fail(member, "an Int32");
    out = *number;
}
void TakeNrbf(const NrbfValue& value, std::string_view member, bool& out) {
    const bool* flag = value.As<bool>();
    if (!flag) Fail(member, "a Boolean");
    out = *flag;
}
void TakeNrbf(const NrbfValue& value, std::string_view member, SystemLanguage& out) {
    const std::optional<std::int32_t> code = engine::NrbfDotNet::ReadEnum(value);
    if (!code) Fail(member, "an enumeration value");
    out = static_cast<SystemLanguage>(*code);
}
void TakeNrbf(const NrbfValue& value, std::string_view member, std::optional<std::string>& out) {
    if (value.IsNull()) out.reset();
    else if (const std::string* text = value.AsString()) out = *text;
    else Fail(member, "a string or null");
}
void TakeNrbf(const NrbfValue& value, std::string_view member, std::vector<std::string>& out) {
    out.clear();
    if (value.IsNull()) return;
    const auto items = engine::NrbfDotNet::ReadStringList(value);
    if (!items) Fail(member, "a List<string>");
    // Null items become empty text, as in the JSON form, so the list keeps its length and order.
    for (const std::optional<std::string>& item : *items) out.push_back(item.value_or(std::string()));
}

}  // namespace

std::string GameDataFile::ToJson(const GameData& record) {
    Json json = Json::object();
    // ordered_json keeps insertion order, so the visiting order and the member names are part of
    // the hashed text. Reordering, renaming or adding a member changes the hash computed for
    // existing files.
    GameData::ForEachMember(record, [&](const char* name, const auto& member) { json[name] = JsonOf(member); });
    // The indent of 4 and the unescaped non-ASCII text also feed the hash and have to stay as they
    // are. The replace handler keeps dump from throwing on invalid UTF-8.
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

GameDataFile::Read GameDataFile::FromJson(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return {std::nullopt, "not JSON"};
    if (!json.is_object()) return {std::nullopt, "not a JSON object"};
    return Filled([&](GameData& record) {
        // Members are looked up by name, so their order in the file does not matter and names the
        // record does not have are ignored.
        GameData::ForEachMember(record, [&](const char* name, auto& member) {
            const auto found = json.find(name);
            // Fail completes the sentence: "member X is not there".
            if (found == json.end()) Fail(name, "there");
            TakeJson(*found, name, member);
        });
    });
}

engine::NrbfObject GameDataFile::ToNrbf(const GameData& record) {
    engine::NrbfObject root{std::string(kClassName), std::string(kLibraryName), {}, false};
    GameData::ForEachMember(record, [&](const char* name, const auto& member) {
        root.members.push_back(NrbfMemberOf(name, member));
    });
    return root;
}

GameDataFile::Read GameDataFile::FromNrbf(const NrbfValue& root) {
    const engine::NrbfObject* object = root.AsObject();
    if (!object || object->className != kClassName) return {std::nullopt, "the root is not a " + std::string(kClassName)};
    return Filled([&](GameData& record) {
        GameData::ForEachMember(record, [&](const char* name, auto& member) {
            const NrbfValue* value = object->Member(name);
            if (!value) Fail(name, "there");
            TakeNrbf(*value, name, member);
        });
    });
}

// Takes the record by value, so clearing the stored hash leaves the caller's copy alone. The field
// must be emptied before ToJson, or the result would depend on the hash it is meant to produce.
std::string GameDataFile::Hash(GameData record) {
    record.hashOfContents.clear();
    return MyUtil::ConvertToSHA1(MyDef::saveHashPrefix() + ToJson(record) + MyDef::saveHashSuffix());
}

// An empty hash is what a failed digest gives: it never vouches for a record.
bool GameDataFile::HashMatches(const GameData& record) {
    // The digest is rebuilt from the values read, not from the file's bytes, so different
    // whitespace or member order in a JSON file does not cause a mismatch.
    return !record.hashOfContents.empty() && Hash(record) == record.hashOfContents;
}

std::optional<std::vector<std::uint8_t>> GameDataFile::Encode(const GameData& record, Form form) {
    if (form == Form::Json) {
        const std::string text = ToJson(record);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    // .NET writes a string object once however many members hold it; equal names (the
    // selected theme and its entry in the owned list) are written the same way.
    auto written = engine::NrbfWriter::Write(ToNrbf(record), {.shareEqualStrings = true});
    if (!written) {
        LogError("Cannot encode the record: " + written.error());
        return std::nullopt;
    }
    return std::move(written).value();
}

GameDataFile::Read GameDataFile::Decode(std::span<const std::uint8_t> bytes, Form form) {
    // The view borrows the bytes without copying; the record built from it owns its own strings.
    if (form == Form::Json) return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const auto root = engine::NrbfReader::Read(bytes);
    if (!root) return {std::nullopt, root.error()};
    return FromNrbf(root.value());
}

std::optional<GameDataFile::Form> GameDataFile::FormOf(std::span<const std::uint8_t> bytes) {
    // The stream header record: type 0, root id, header id, format version 1.0 (little endian).
    constexpr std::uint8_t kVersion[] = {1, 0, 0, 0, 0, 0, 0, 0};
    // The header takes 1 byte for the type and 4 each for root id, header id, major and minor
    // version, 17 in all. The version therefore starts at 1 + 4 + 4 = 9, and the size test comes
    // first so that no comparison runs past the end.
    if (bytes.size() >= 17 && bytes[0] == 0 && std::equal(std::begin(kVersion), std::end(kVersion), bytes.begin() + 9))
        return Form::Binary;
    // The JSON form is one object, pretty-printed or not.
    const auto first = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return !std::isspace(b); });
    // This looks at the first non-blank byte alone; whether the rest parses is for Decode to find
    // out. Empty or blank input yields no form.
    if (first != bytes.end() && *first == '{') return Form::Json;
    return std::nullopt;
}

std::string GameDataFile::OutOfRange(const GameData& record) {
    // Both ends are allowed, and NaN fails both comparisons, so it counts as out of range.
    auto volume = [](float v) { return v >= 0 && v <= 1; };
    if (!volume(record.sfxVolume)) return "sfxVolume " + std::to_string(record.sfxVolume) + " is not within 0..1";
    if (!volume(record.musicVolume)) return "musicVolume " + std::to_string(record.musicVolume) + " is not within 0..1";
    const std::pair<const char*, std::int32_t> counts[] = {
        {"bestScore", record.bestScore}, {"totalWins", record.totalWins}, {"goldAmount", record.goldAmount}};
    // The first offending member is reported and the rest are not examined.
    for (const auto& [member, value] : counts)
        if (value < 0) return std::string(member) + " " + std::to_string(value) + " is below 0";
    return {};
}

GameDataFile::Loaded GameDataFile::Load(const fs::path& file, Form form, bool checkHash) {
    // A default Loaded means Missing, which keeps an absent file apart from one that was refused.
    if (!engine::Files::Exists(file)) return {};
    const auto bytes = engine::Files::ReadAll(file, kMaxFileBytes);  // logs why not
    Read read = bytes ? Decode(*bytes, form) : Read{std::nullopt, "the file cannot be read"};
    // The checks run in the order decode, hash, range. Each failure empties read.record, which
    // skips the later checks, so the first reason is the one reported.
    if (read.record && checkHash && !HashMatches(*read.record)) read = {std::nullopt, "its hash does not match"};
    if (read.record)
        if (std::string range = OutOfRange(*read.record); !range.empty()) read = {std::nullopt, std::move(range)};
    if (!read.record) return {Loaded::Outcome::Refused, std::nullopt, std::move(read.error)};
    return {Loaded::Outcome::Accepted, std::move(read.record), {}};
}

bool GameDataFile::WriteFile(const fs::path& file, const GameData& record, Form form, std::string* why) {
    // Encoding finishes before the disk is touched, so a record that cannot be encoded leaves the
    // existing file alone. The hash is not computed here: the caller has to store Hash(record) in
    // hashOfContents first, or a Load that checks the hash refuses the file.
    const auto bytes = Encode(record, form);
    if (!bytes) {
        if (why) *why = "the record cannot be encoded";
        return false;
    }
    return engine::Files::WriteAtomically(file, *bytes, why);
}

bool GameDataFile::IsBlocked(const fs::path& file) { return engine::KeptFiles::IsBlocked(file); }

bool GameDataFile::KeepAside(const fs::path& file, std::string* why) {
    return engine::KeptFiles::KeepAside(file, why).has_value();
}
