#pragma once
// The list that comes with the curated deals (content/deals/manifest.tsv): for each deal its
// name and the length of its solution, which sets its difficulty.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/cards/Difficulty.h"

class DealManifest {
public:
    static constexpr const char* FILE_NAME = "manifest.tsv";

    // Tab-separated, a header line naming the columns ("name" and "run_moves" are read), then a
    // line per deal. Lines that cannot be read are left out and logged; `origin` names the text.
    static DealManifest Parse(std::string_view text, const std::string& origin);
    // The file read the first time it is asked for and kept for the run: a new deal never
    // waits for it twice. A missing or unreadable file is an empty manifest (logged).
    static const DealManifest& Cached(const std::string& path);

    // None for a deal the manifest does not list.
    std::optional<Difficulty> DifficultyOf(const std::string& name) const;
    std::size_t Size() const { return _difficulties.size(); }

private:
    std::unordered_map<std::string, Difficulty> _difficulties;
};
