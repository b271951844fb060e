/*
 * Puts file reading and writing under one policy: what cannot be used is renamed out of the way
 * and the trouble logged, while callers get an outcome or a bool and carry on. Read and Write both
 * lean on KeepAside for the renaming. Failures passed to Failed are remembered per path in one
 * process-wide table, and a successful Write clears the entry for its path.
 */
#include "engine/platform/KeptFiles.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "FreeCell: ";

// What has been said of each file since its last success.
std::map<std::string, std::set<std::string>>& Said() {
    static std::map<std::string, std::set<std::string>> said;
    return said;
}

void Say(const std::string& line) { Log::Failure(std::string(kPrefix) + line); }

}  // namespace

void KeptFiles::Failed(const fs::path& file, const std::string& what) {
    // insert tells whether this exact text is new for the file: the same write error five times
    // gives one line, a different error gives another.
    if (Said()[file.string()].insert(what).second) Say(what);
}

void KeptFiles::Succeeded(const fs::path& file) { Said().erase(file.string()); }

bool KeptFiles::IsBlocked(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    // A link is replaced by the write like a file; a folder, a pipe or a device is not.
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status);
}

std::optional<fs::path> KeptFiles::KeepAside(const fs::path& file, std::string* why) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as present and is
    // moved too.
    if (!fs::exists(fs::symlink_status(file, error))) return file;
    for (int number = 1;; ++number) {
        fs::path aside = file;
        aside += number == 1 ? ".unreadable" : ".unreadable-" + std::to_string(number);
        // rename could replace a file kept earlier, so taken names are passed over: with
        // a.json.unreadable present, a.json goes to a.json.unreadable-2.
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(file, aside, error);
        if (error) {
            const std::string line = "cannot keep " + file.string() + " aside as " + aside.string() + ": " + error.message();
            Failed(file, line);
            if (why) *why = line;
            return std::nullopt;
        }
        Log::Info("Kept " + file.string() + " aside as " + aside.string());
        return aside;
    }
}

void KeptFiles::Refuse(const fs::path& file, std::string_view reason) {
    std::string why;
    const auto aside = KeepAside(file, &why);
    // Goes through Say, not Failed, so a refusal is logged even when its text repeats an earlier
    // one.
    Say(file.string() + " is refused (" + std::string(reason) + "); " +
        (aside ? "kept aside as " + aside->string() : why) + ", and the game goes on without it");
}

KeptFiles::Contents KeptFiles::Read(const fs::path& file, std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Refuse(file, error.message());  // a folder on the way that cannot be searched, …
        return {Contents::Outcome::Refused, {}};
    }
    std::error_code linkError;
    // status follows links and symlink_status does not, so a link to an absent target is not
    // Missing; the next test refuses it.
    if (!fs::exists(status) && !fs::is_symlink(fs::symlink_status(file, linkError))) return {};
    if (!fs::is_regular_file(status)) {
        Refuse(file, fs::is_directory(status) ? "a folder stands in its place" : "it is not a file");
        return {Contents::Outcome::Refused, {}};
    }
    std::string why;
    auto bytes = Files::ReadAll(file, maxBytes, &why);
    if (!bytes) {
        Refuse(file, why);
        return {Contents::Outcome::Refused, {}};
    }
    return {Contents::Outcome::Read, std::move(*bytes)};
}

bool KeptFiles::Write(const fs::path& file, std::string_view text) {
    return Write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool KeptFiles::Write(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::string why;
    // A file cannot be renamed over a folder, so the blocker goes first. An ordinary file stays in
    // place, since it has to survive a failed write.
    if (IsBlocked(file) && !KeepAside(file, &why)) {
        Failed(file, "progress NOT saved in " + file.string() + " (" + why + "); the next change tries again");
        return false;
    }
    if (!Files::WriteAtomically(file, bytes, &why)) {
        Failed(file, "progress NOT saved in " + file.string() + " (" + why + "); the next change tries again");
        return false;
    }
    Succeeded(file);
    return true;
}

bool KeptFiles::Remove(const fs::path& file) {
    std::error_code error;
    // remove sets no error for a path that is already absent, so that counts as success.
    fs::remove(file, error);
    if (!error) return true;
    Failed(file, "cannot remove " + file.string() + ": " + error.message());
    return false;
}

}  // namespace engine
