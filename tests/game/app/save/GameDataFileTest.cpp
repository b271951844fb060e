// The saved-data file's forms and hash, as a release build (binary) and a development build
// (JSON) read and write them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/NrbfWriter.h"
#include "game/app/GameDataFile.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/app/save/SampleGameData.h"

namespace {

using Form = GameDataFile::Form;
using Outcome = GameDataFile::Loaded::Outcome;
using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::ordered_json;
using engine::platform_test::LogCapture;
using engine::platform_test::TemporaryFolder;

const char* FormName(Form form) { return form == Form::Json ? "json" : "binary"; }

// The hash leaves the stored hash field out, so a record that already carries one can be passed
// again after an edit and gets a fresh value. The copy taken by value leaves the caller's record
// as it was.
GameData Hashed(GameData record) {
    record.hashOfContents = GameDataFile::Hash(record);
    return record;
}

// ASSERT_TRUE needs a function returning void, so a failed encode is recorded with EXPECT_TRUE and
// the caller carries on with no bytes.
Bytes Encoded(const GameData& record, Form form) {
    auto bytes = GameDataFile::Encode(record, form);
    EXPECT_TRUE(bytes);
    return bytes.value_or(Bytes{});
}

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Saves made by every version of the game are read with this text and this hash: a change to
// either makes every player's file load as defaults.
TEST(GameDataForms, TheHashTextIsFixed) {
    // The comparison is of the exact text, so the member order, the four-space indent, the
    // unescaped non-ASCII letters, the null date and the missing newline at the end are all fixed.
    // Volumes are floats yet print as 0.8 and 0.35, not as the longer digits a widening to double
    // would give.
    const std::string expected = R"({
    "appBuildVersion": "2.4.1",
    "sfxVolume": 0.8,
    "musicVolume": 0.35,
    "ldb_playerName": "Zoë Ærøskøbing 🂡",
    "ldb_secretCode": "Ωmega-42",
    "hashOfContents": "",
    "bestScore": 1234,
    "totalWins": 56,
    "goldAmount": 2147483647,
    "autoHintEnabled": true,
    "autoCompleteEnabled": false,
    "tapToMoveEnabled": true,
    "currentLanguage": 30,
    "tutorialShown": true,
    "lastDailyGiftDateString": null,
    "selectedTheme_Background": "Green Felt",
    "selectedTheme_Cards": "Классика",
    "unlockedThemes_Backgrounds": [
        "Green Felt",
        "Blue",
        "Рубин"
    ],
    "unlockedThemes_Cards": [
        "Классика",
        "Neon"
    ]
})";
    EXPECT_EQ(GameDataFile::ToJson(SampleGameData()), expected);
    EXPECT_EQ(GameDataFile::Hash(SampleGameData()), "0d80e34116dfc891ca611d94d6fc9bc29b0571e2");
    // The stored hash is not part of the text it vouches for.
    GameData withHash = SampleGameData();
    withHash.hashOfContents = "anything";
    EXPECT_EQ(GameDataFile::Hash(withHash), GameDataFile::Hash(SampleGameData()));
}

// Equality covers the whole record, the stored hash included. The extremes keep the sample's hash
// although their values have changed, and Decode must still return them: comparing the hash is
// left to HashMatches and Load.
TEST(GameDataForms, BothFormsGiveBackEveryValue) {
    GameData defaults = GameData::WithoutThemes();
    GameData extremes = SampleGameData();
    extremes.sfxVolume = std::numeric_limits<float>::denorm_min();
    // One third has no exact decimal, so the JSON text must carry enough digits to give back the
    // same float.
    extremes.musicVolume = 1.0f / 3.0f;
    extremes.bestScore = std::numeric_limits<std::int32_t>::min();
    extremes.currentLanguage = static_cast<SystemLanguage>(1000);  // a code newer than this build
    // An empty date must come back as an empty string and not as null, which is what the sample
    // holds.
    extremes.lastDailyGiftDateString = "";
    extremes.unlockedThemes_Backgrounds = {"A", "B", "C", "D", "E"};  // past the first capacity
    // The explicit length of 10 keeps the text whole: three letters, the nul and six more letters.
    // Without it the string would end at the nul.
    extremes.ldb_playerName = std::string("nul\0inside", 10);
    GameData gifted = SampleGameData();
    gifted.lastDailyGiftDateString = "2024-06-01";
    gifted.hashOfContents = GameDataFile::Hash(gifted);
    for (Form form : {Form::Binary, Form::Json}) {
        for (const GameData& record : {defaults, extremes, gifted}) {
            const GameDataFile::Read read = GameDataFile::Decode(Encoded(record, form), form);
            ASSERT_TRUE(read.record) << FormName(form) << ": " << read.error;
            EXPECT_EQ(*read.record, record) << FormName(form) << "\n" << GameDataFile::ToJson(*read.record);
        }
    }
}

// A name typed on a device may hold anything: it is saved as U+FFFD, the way .NET reads such
// bytes, so the record read back carries a hash that matches.
TEST(GameDataForms, TextThatIsNotUtf8IsSavedAsTheReplacementCharacter) {
    GameData record = SampleGameData();
    // C3 opens a two-byte sequence but 28 is a plain "(", so C3 alone is replaced and the bracket
    // stays; FF can't occur in UTF-8 and is replaced by itself.
    record.ldb_playerName = "Zo\xC3\x28\xFF!";
    // These are the first two bytes of a three-byte character. The cut sequence becomes one
    // replacement character, not two.
    record.unlockedThemes_Cards.push_back("\xE2\x82");
    // The hash is taken while the bad bytes are still in the record, and must match the record
    // read back with the replacements. That holds only if hashing and saving replace them in the
    // same way.
    record = Hashed(record);
    for (Form form : {Form::Binary, Form::Json}) {
        const GameDataFile::Read read = GameDataFile::Decode(Encoded(record, form), form);
        ASSERT_TRUE(read.record) << FormName(form) << ": " << read.error;
        EXPECT_EQ(read.record->ldb_playerName, "Zo\uFFFD(\uFFFD!") << FormName(form);
        EXPECT_EQ(read.record->unlockedThemes_Cards.back(), "\uFFFD") << FormName(form);
        EXPECT_TRUE(GameDataFile::HashMatches(*read.record)) << FormName(form);
    }
}

// A player who edits one value finds a fresh start; the same edit with the hash recomputed by
// the rule loads as edited.
TEST(GameDataForms, OneChangedByteIsRefusedUntilTheHashIsRecomputed) {
    for (Form form : {Form::Binary, Form::Json}) {
        SCOPED_TRACE(FormName(form));
        TemporaryFolder folder;
        const auto file = folder / "Settings";
        ASSERT_TRUE(GameDataFile::WriteFile(file, Hashed(SampleGameData()), form));
        auto bytes = engine::Files::ReadAll(file);
        ASSERT_TRUE(bytes);
        const auto name = std::search(bytes->begin(), bytes->end(), std::begin("Zo"), std::end("Zo") - 1);
        ASSERT_NE(name, bytes->end());
        *name = 'Y';
        // The bytes go back as they are, not through WriteFile, so the old hash stays in the file.
        // One letter replaces another, which leaves every length in the binary form true: the file
        // still parses, and only the hash can tell.
        ASSERT_TRUE(engine::Files::WriteAtomically(file, *bytes));

        EXPECT_EQ(GameDataFile::Load(file, form, true).outcome, Outcome::Refused);
        // With the hash check off the same file is accepted, which shows that the refusal above
        // came from the hash and not from the parsing.
        const GameDataFile::Loaded unchecked = GameDataFile::Load(file, form, false);
        ASSERT_EQ(unchecked.outcome, Outcome::Accepted);
        GameData edited = *unchecked.record;
        EXPECT_EQ(edited.ldb_playerName, "Yoë Ærøskøbing 🂡");

        edited = Hashed(edited);
        ASSERT_TRUE(GameDataFile::WriteFile(file, edited, form));
        const GameDataFile::Loaded loaded = GameDataFile::Load(file, form, true);
        ASSERT_EQ(loaded.outcome, Outcome::Accepted);
        EXPECT_EQ(*loaded.record, edited);
    }
}

// A failed write gives no bytes, and the malformed cases would refuse those for the wrong reason;
// the expectation here makes such a failure show.
Bytes Written(const engine::NrbfObject& root) {
    auto bytes = engine::NrbfWriter::Write(root);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? bytes.value() : Bytes{};
}

// The name must be one of the root's members, because the search result is dereferenced directly.
// The reference points into root.members and lasts until that vector is changed.
engine::NrbfMember& MemberOf(engine::NrbfObject& root, std::string_view name) {
    return *std::find_if(root.members.begin(), root.members.end(),
                         [&](const engine::NrbfMember& m) { return m.name == name; });
}

// The sample's binary form and JSON form after an edit.
template <class Edit>
Bytes SampleNrbf(Edit edit) {
    engine::NrbfObject root = GameDataFile::ToNrbf(SampleGameData());
    edit(root);
    return Written(root);
}
template <class Edit>
Bytes SampleJson(Edit edit) {
    // The ordered type keeps the members in the order ToJson wrote them, so an edit changes only
    // what it names. dump() then writes the text without indentation, so reading it back doesn't
    // depend on ToJson's layout.
    Json json = Json::parse(GameDataFile::ToJson(SampleGameData()));
    edit(json);
    return BytesOf(json.dump());
}

struct MalformedCase {
    const char* what;
    Form form;
    Bytes bytes;
};

TEST(GameDataForms, AnythingButARecordIsRefused) {
    using engine::NrbfMember;
    using Model = engine::NrbfObject;
    // Each edited case departs from a good record in one way. Gold as Int64 holds 5, which would
    // fit in 32 bits, so the type alone is refused. In JSON the range decides: 2147483648 is one
    // above the largest 32-bit value, -2147483649 one below the smallest, and 1e39 is past the
    // largest float, about 3.4e38. The nested text is 1,048,576 open brackets, which must end in
    // an error and not in an exhausted stack.
    std::vector<MalformedCase> cases = {
        {"nothing", Form::Binary, {}},
        {"a record of another class", Form::Binary, SampleNrbf([](Model& r) { r.className = "GDManager+Other"; })},
        {"a member missing", Form::Binary, SampleNrbf([](Model& r) {
             std::erase_if(r.members, [](const NrbfMember& m) { return m.name == "hashOfContents"; });
         })},
        {"a volume as Double", Form::Binary,
         SampleNrbf([](Model& r) { MemberOf(r, "sfxVolume") = NrbfMember::Of("sfxVolume", 0.8); })},
        {"a volume NaN", Form::Binary, SampleNrbf([](Model& r) {
             // Only the value changes here and the member stays a float, so this case reaches the
             // check on the number and not the one on its type.
             MemberOf(r, "musicVolume").value = std::numeric_limits<float>::quiet_NaN();
         })},
        {"gold as Int64", Form::Binary,
         SampleNrbf([](Model& r) { MemberOf(r, "goldAmount") = NrbfMember::Of("goldAmount", int64_t(5)); })},
        {"the language as a plain Int32", Form::Binary,
         SampleNrbf([](Model& r) { MemberOf(r, "currentLanguage") = NrbfMember::Of("currentLanguage", 10); })},
        {"a list as a string", Form::Binary, SampleNrbf([](Model& r) {
             MemberOf(r, "unlockedThemes_Cards") = NrbfMember::Of("unlockedThemes_Cards", "Neon");
         })},
        {"JSON in the binary file", Form::Binary, Encoded(SampleGameData(), Form::Json)},
        {"nothing", Form::Json, {}},
        {"an array", Form::Json, BytesOf("[]")},
        {"a member missing", Form::Json, SampleJson([](Json& j) { j.erase("goldAmount"); })},
        {"gold as text", Form::Json, SampleJson([](Json& j) { j["goldAmount"] = "12"; })},
        {"gold past 32 bits", Form::Json, SampleJson([](Json& j) { j["goldAmount"] = 2147483648u; })},
        {"gold below 32 bits", Form::Json, SampleJson([](Json& j) { j["goldAmount"] = -2147483649LL; })},
        {"gold with a fraction", Form::Json, SampleJson([](Json& j) { j["goldAmount"] = 1.5; })},
        {"a volume past a float", Form::Json, SampleJson([](Json& j) { j["sfxVolume"] = 1e39; })},
        {"a flag as a number", Form::Json, SampleJson([](Json& j) { j["autoHintEnabled"] = 1; })},
        {"a list of numbers", Form::Json, SampleJson([](Json& j) { j["unlockedThemes_Cards"] = {1}; })},
        {"text that is not UTF-8", Form::Json, BytesOf("{\"appBuildVersion\": \"\xFF\"}")},
        {"nesting a million deep", Form::Json, BytesOf(std::string(1 << 20, '['))},
        {"the binary form in the JSON file", Form::Json, Encoded(SampleGameData(), Form::Binary)},
    };
    // Cut anywhere, neither form is a record.
    for (Form form : {Form::Binary, Form::Json}) {
        const Bytes whole = Encoded(SampleGameData(), form);
        // Size 0 is already covered by the "nothing" cases, and the full size is left out because
        // it is a good record. The last JSON cut drops a single byte, so the form can't end in
        // optional white space.
        for (size_t size = 1; size < whole.size(); ++size)
            cases.push_back({"a truncated file", form, Bytes(whole.begin(), whole.begin() + long(size))});
    }
    for (const MalformedCase& c : cases) {
        const GameDataFile::Read read = GameDataFile::Decode(c.bytes, c.form);
        // The byte count tells the truncated cases apart, since they all share one description.
        EXPECT_FALSE(read.record) << FormName(c.form) << ": " << c.what << " (" << c.bytes.size() << " bytes)";
        EXPECT_FALSE(read.error.empty()) << c.what;
    }
}

// A foreign writer may leave text null; only the daily gift's date keeps its null.
TEST(GameDataForms, NullTextReadsAsEmptyText) {
    const std::vector<std::pair<Form, Bytes>> files = {
        {Form::Binary, SampleNrbf([](engine::NrbfObject& r) {
             // A default NrbfValue stands for null. The member itself stays in place, as a missing
             // one is refused.
             MemberOf(r, "ldb_secretCode").value = engine::NrbfValue();
             MemberOf(r, "unlockedThemes_Cards").value = engine::NrbfValue();
         })},
        {Form::Json, SampleJson([](Json& j) {
             j["ldb_secretCode"] = nullptr;
             j["unlockedThemes_Cards"] = nullptr;
         })},
    };
    for (const auto& [form, bytes] : files) {
        const GameDataFile::Read read = GameDataFile::Decode(bytes, form);
        ASSERT_TRUE(read.record) << FormName(form) << ": " << read.error;
        EXPECT_EQ(read.record->ldb_secretCode, "") << FormName(form);
        EXPECT_TRUE(read.record->unlockedThemes_Cards.empty()) << FormName(form);
        // Neither file edits the date: it is null in the sample already.
        EXPECT_EQ(read.record->lastDailyGiftDateString, std::nullopt) << FormName(form);
    }
}

TEST(GameDataForms, AFileTooLargeForARecordIsRefusedUnread) {
    TemporaryFolder folder;
    const auto file = folder / "Settings.dat";
    ASSERT_TRUE(engine::Files::WriteAtomically(file, std::string(GameDataFile::kMaxFileBytes + 1, ' ')));
    LogCapture log;
    // One byte over the limit is enough. The hash check is off, so it plays no part in the
    // refusal, and a single error is logged for the file.
    EXPECT_EQ(GameDataFile::Load(file, Form::Json, false).outcome, Outcome::Refused);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(GameDataForms, ARefusedFileIsKeptAsideUnderAFreeName) {
    TemporaryFolder folder;
    const auto file = folder / "Settings.dat";
    EXPECT_TRUE(GameDataFile::KeepAside(file));  // nothing there: nothing to keep
    // The second round finds the first kept name taken and must move on to the "-2" name, leaving
    // the first file's contents alone. After each round the original name is free again, so the
    // file is moved and not copied.
    for (const char* contents : {"first", "second"}) {
        ASSERT_TRUE(engine::Files::WriteAtomically(file, std::string(contents)));
        EXPECT_TRUE(GameDataFile::KeepAside(file));
        EXPECT_FALSE(engine::Files::Exists(file));
    }
    EXPECT_EQ(engine::Files::ReadAll(folder / "Settings.dat.unreadable"), BytesOf("first"));
    EXPECT_EQ(engine::Files::ReadAll(folder / "Settings.dat.unreadable-2"), BytesOf("second"));
}

}  // namespace
