#pragma once
// The app's files: its private data folder, the read-only content roots, whole-file reads and
// writes that an interruption cannot leave half done.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static constexpr size_t kDefaultReadLimit = 64 << 20;

    // The app's private folder for saved data; the app sets it at launch.
    static void SetPersistentDataPath(std::filesystem::path folder);
    static const std::filesystem::path& PersistentDataPath();

    // Folders searched in order for read-only content (data kept with the code, generated
    // pictures and sounds).
    static void SetContentRoots(std::vector<std::filesystem::path> roots);
    // The first root holding the file or folder; nothing (logged) when none does.
    static std::optional<std::filesystem::path> FindContent(std::string_view relativePath);

    static bool Exists(const std::filesystem::path& file);
    // The whole file; nothing (logged, and told in `why` when given) when it cannot be read or
    // is larger than `maxBytes`, so that a hostile file cannot make the app allocate without bound.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& file,
                                                       size_t maxBytes = kDefaultReadLimit,
                                                       std::string* why = nullptr);

    // Replaces the file's contents through a temporary file in the same folder that is
    // flushed to the disk and then renamed over it, so that a crash or a kill at any moment
    // leaves either the old or the new contents. On failure (logged, and told in `why` when
    // given) the old file is kept.
    static bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                std::string* why = nullptr);
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string* why = nullptr);
};

}  // namespace engine
