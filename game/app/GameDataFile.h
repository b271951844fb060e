#pragma once
// The saved-data file's two forms and its hash. The binary form is the MS-NRBF stream .NET's
// BinaryFormatter writes for the record; the JSON form is the development builds' file and the
// text the hash is computed over. The game and the save tool both go through here.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfValue.h"
#include "game/app/GameData.h"

class GameDataFile {
public:
    enum class Form { Binary, Json };

    // Names the binary form records. Any library name is accepted on reading.
    static constexpr std::string_view kClassName = "GDManager+GameData";
    static constexpr std::string_view kLibraryName =
        "FreeCell, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kLanguageClassName = "Engine.SystemLanguage";
    static constexpr std::string_view kLanguageLibraryName =
        "EnginePlatform, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Far above any real record (a few hundred bytes), so a hostile file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // A record read from text, a stream or bytes, or why there is none.
    struct Read {
        std::optional<GameData> record;
        std::string error;
    };

    // What a launch finds in the file.
    struct Loaded {
        enum class Outcome { Missing, Accepted, Refused };
        Outcome outcome = Outcome::Missing;
        std::optional<GameData> record;  // Accepted only
        std::string error;               // Refused only
    };

    // Pretty-printed, a fixed function of the values. Text that is not valid UTF-8 is written
    // with U+FFFD in its place, as in the binary form, so both forms and the hash agree.
    static std::string ToJson(const GameData& record);
    static Read FromJson(std::string_view text);
    static engine::NrbfObject ToNrbf(const GameData& record);
    static Read FromNrbf(const engine::NrbfValue& root);

    // SHA-1 of the prefix, the JSON form with an empty hashOfContents, and the suffix.
    static std::string Hash(GameData record);
    static bool HashMatches(const GameData& record);

    // Nothing (logged) only for a record the format cannot hold.
    static std::optional<std::vector<std::uint8_t>> Encode(const GameData& record, Form form);
    static Read Decode(std::span<const std::uint8_t> bytes, Form form);
    // Told by the headers: a binary stream starts with its header record (type 0, format
    // version 1.0), the JSON form with an object; nothing for bytes that are neither.
    static std::optional<Form> FormOf(std::span<const std::uint8_t> bytes);

    // Why a record holds a value no game gives (a volume outside 0..1, a negative score, win
    // count or gold); empty when none. A language the build does not know is no fault: the
    // launch falls back to one it has.
    static std::string OutOfRange(const GameData& record);
    // Missing, or the record when it can be read, (if asked) its hash matches and its values
    // are in range.
    static Loaded Load(const std::filesystem::path& file, Form form, bool checkHash);
    // Writes the record as it is (its hash included) so that an interruption leaves the old
    // file or the new one; false (logged, and told in `why` when given) when it could not,
    // the old file kept.
    static bool WriteFile(const std::filesystem::path& file, const GameData& record, Form form,
                          std::string* why = nullptr);
    // Something other than a file (a folder, a pipe) stands where the file belongs, so that
    // no write can replace it.
    static bool IsBlocked(const std::filesystem::path& file);
    // Renames the file to the first free name of "<file>.unreadable", "<file>.unreadable-2", …
    // so that a file the game refused (or whatever blocks its name) is not lost at the next
    // save. True when nothing is left at the file's path; false (logged, told in `why`) when it
    // could not be moved.
    static bool KeepAside(const std::filesystem::path& file, std::string* why = nullptr);
};
