// Support and development tool for the saved-data file, through the game's own file code.
//   savetool dump FILE          the record as JSON, and whether its hash matches
//   savetool rehash FILE        recomputes the hash and stores it; the file keeps its form
//   savetool to-json IN OUT     writes the record of IN in the JSON form (hash kept as stored)
//   savetool to-dat IN OUT      writes it in the binary form (hash kept as stored)
// Either form is read; which one a file holds is told by its header. The hash framing is
// the game's (FREECELL_SAVE_HASH_PREFIX and _SUFFIX override it for both).
// Exit codes: 0 done (dump: the hash matches), 1 dump: the hash does not match, 2 failure.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"

namespace {

constexpr int kDone = 0, kHashMismatch = 1, kFailed = 2;

const char* const kUsage =
    "usage: savetool dump FILE | rehash FILE | to-json IN OUT | to-dat IN OUT\n";

struct Stored {
    GameData record;
    GameDataFile::Form form;
};

// The record as stored, its hash unchecked.
std::optional<Stored> ReadRecord(const std::string& file) {
    std::error_code error;
    // A pipe or a device would block the read or never end.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        std::fprintf(stderr, "savetool: %s: not a regular file\n", file.c_str());
        return std::nullopt;
    }
    const auto bytes = engine::Files::ReadAll(file, GameDataFile::kMaxFileBytes);  // logs why not
    if (!bytes) return std::nullopt;
    const std::optional<GameDataFile::Form> form = GameDataFile::FormOf(*bytes);
    if (!form) {
        std::fprintf(stderr, "savetool: %s: %s\n", file.c_str(),
                     bytes->empty() ? "empty, not a saved game"
                                    : "neither form of saved data (no binary stream header, no JSON object)");
        return std::nullopt;
    }
    GameDataFile::Read read = GameDataFile::Decode(*bytes, *form);
    if (!read.record) {
        std::fprintf(stderr, "savetool: %s: %s\n", file.c_str(), read.error.c_str());
        return std::nullopt;
    }
    return Stored{std::move(*read.record), *form};
}

int Write(const std::string& file, const GameData& record, GameDataFile::Form form) {
    if (GameDataFile::WriteFile(file, record, form)) return kDone;
    std::fprintf(stderr, "savetool: cannot write %s\n", file.c_str());
    return kFailed;
}

int Dump(const std::string& file) {
    const auto stored = ReadRecord(file);
    if (!stored) return kFailed;
    const GameData& record = stored->record;
    std::printf("%s\n", GameDataFile::ToJson(record).c_str());
    if (GameDataFile::HashMatches(record)) {
        std::printf("hash matches\n");
        return kDone;
    }
    std::printf("hash does not match: stored \"%s\", computed \"%s\"\n", record.hashOfContents.c_str(),
                GameDataFile::Hash(record).c_str());
    return kHashMismatch;
}

int Rehash(const std::string& file) {
    auto stored = ReadRecord(file);
    if (!stored) return kFailed;
    stored->record.hashOfContents = GameDataFile::Hash(stored->record);
    return Write(file, stored->record, stored->form);
}

int Convert(const std::string& in, const std::string& out, GameDataFile::Form form) {
    const auto stored = ReadRecord(in);
    return stored ? Write(out, stored->record, form) : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(true);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (argc == 3 && command == "dump") return Dump(argv[2]);
    if (argc == 3 && command == "rehash") return Rehash(argv[2]);
    if (argc == 4 && command == "to-json") return Convert(argv[2], argv[3], GameDataFile::Form::Json);
    if (argc == 4 && command == "to-dat") return Convert(argv[2], argv[3], GameDataFile::Form::Binary);
    std::fputs(kUsage, stderr);
    return kFailed;
}
