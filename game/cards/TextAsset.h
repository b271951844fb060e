#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A deal text shipped with the game screen: its name and where its text is read from (the whole
// file, or a slice of the curated deals' pack).
struct TextAsset {
    std::string name;
    std::string path;
    std::uint64_t offset = 0;
    std::optional<std::uint64_t> size = std::nullopt;  // none: to the end of the file
    explicit operator bool() const { return !path.empty(); }
    std::string text() const;  // empty when unreadable (logged)
};
