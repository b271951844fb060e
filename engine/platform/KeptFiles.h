#pragma once
// The files the game keeps in its data folder (progress, settings, the record of games, the
// game in progress), all read, refused and written the same way. Every failure is said on
// standard error in every build, naming the file and the reason: the player's data is at
// stake. Something that cannot be read is moved aside, never deleted, so that it can still be
// recovered; a write that fails is said once for each kind of failure until one succeeds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeptFiles {
public:
    struct Contents {
        enum class Outcome { Missing, Read, Refused };
        Outcome outcome = Outcome::Missing;
        std::vector<std::uint8_t> bytes;  // Read only
    };

    // Missing when nothing stands at the path. Refused (kept aside and said) when what stands
    // there is not a file (a folder, a pipe), cannot be read, or is larger than `maxBytes`.
    static Contents Read(const std::filesystem::path& file, std::size_t maxBytes);
    // What was read cannot be used (`reason`): kept aside and said.
    static void Refuse(const std::filesystem::path& file, std::string_view reason);

    // Atomic (see Files::WriteAtomically); what blocks the name (a folder, a pipe) is kept
    // aside first. False when the file could not be written, the old one kept.
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    static bool Write(const std::filesystem::path& file, std::string_view text);
    // Removes the file; true when nothing is left, a failure said.
    static bool Remove(const std::filesystem::path& file);

    // Something other than a file (a folder, a pipe, a device) stands where the file belongs.
    static bool IsBlocked(const std::filesystem::path& file);
    // Renames the file to the first free name of "<file>.unreadable", "<file>.unreadable-2", …
    // The new name, or nothing (said, and told in `why`) when it could not be moved; the
    // path itself when nothing stood there.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string* why = nullptr);

    // A failure to keep the player's data, said whatever the log's setting. Said once for each
    // (file, what) until Succeeded(file) forgets the file's failures.
    static void Failed(const std::filesystem::path& file, const std::string& what);
    static void Succeeded(const std::filesystem::path& file);
};

}  // namespace engine
