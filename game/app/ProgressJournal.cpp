/*
 * Carries the saved data and the statistics as two JSON texts inside one small JSON object. Write
 * builds that object; Read checks the outer shape, then hands each text to its own parser and
 * returns a journal only when both halves are accepted, so a caller never gets one without the
 * other.
 */
#include "game/app/ProgressJournal.h"

#include <nlohmann/json.hpp>

#include "engine/platform/KeptFiles.h"
#include "game/app/GameDataFile.h"

namespace {

constexpr int VERSION = 1;
constexpr std::size_t kMaxFileBytes = 1 << 21;  // the two files it carries, with room

}  // namespace

bool ProgressJournal::Write(const std::filesystem::path& folder) const {
    const nlohmann::json out{
        {"version", VERSION}, {"settings", GameDataFile::ToJson(record)}, {"statistics", statistics.ToJson()}};
    return engine::KeptFiles::Write(Path(folder), out.dump());
}

std::optional<ProgressJournal> ProgressJournal::Read(const std::filesystem::path& folder, bool checkHash) {
    const std::filesystem::path file = Path(folder);
    const engine::KeptFiles::Contents contents = engine::KeptFiles::Read(file, kMaxFileBytes);
    if (contents.outcome != engine::KeptFiles::Contents::Outcome::Read) return std::nullopt;
    const nlohmann::json in = nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    // Holds the reason for Refuse and is replaced as the checks get further; Statistics::FromJson
    // writes its own error into it.
    std::string fault = "not a journal of this version";
    // The contains() tests must come before the [] lookups: on a const json object, [] with a
    // missing key is undefined behaviour.
    if (in.is_object() && in.value("version", 0) == VERSION && in.contains("settings") && in["settings"].is_string() &&
        in.contains("statistics") && in["statistics"].is_string()) {
        GameDataFile::Read read = GameDataFile::FromJson(in["settings"].get<std::string>());
        std::optional<Statistics> statistics = Statistics::FromJson(in["statistics"].get<std::string>(), fault);
        // Both halves are already parsed here, and a fault in the saved data is reported ahead of
        // one in the statistics.
        if (!read.record) fault = "its saved data: " + read.error;
        else if (checkHash && !GameDataFile::HashMatches(*read.record)) fault = "its saved data's hash does not match";
        else if (statistics) return ProgressJournal{std::move(*read.record), std::move(*statistics)};
        else fault = "its statistics: " + fault;
    }
    // Reached only after a failed check, since a sound journal has already been returned above.
    engine::KeptFiles::Refuse(file, fault);
    return std::nullopt;
}

bool ProgressJournal::Remove(const std::filesystem::path& folder) { return engine::KeptFiles::Remove(Path(folder)); }
