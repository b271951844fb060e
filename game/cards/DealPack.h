#pragma once
// The curated deals in one file, so that the game, its package and the phone's assets carry one
// file instead of thousands: a header line, an index line a deal and the deal texts one after
// another, so the game lists the deals and reads one without the rest.
//   freecell-deals 1 COUNT
//   NAME OFFSET SIZE        (COUNT lines, sorted by name; OFFSET counts from the end of the index)
//   TEXT TEXT ...
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DealPack {
public:
    struct Deal {
        std::string name;
        std::string text;
    };
    // Where a deal's text lies in the pack, from the start of the file.
    struct Slice {
        std::string name;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    // The deals, sorted by name; the reason when the pack cannot be written.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::vector<Deal> deals);
    // The index, sorted by name: empty (logged) when the file is missing or is no whole pack.
    static std::vector<Slice> Index(const std::filesystem::path& path);
};
