#pragma once
// The curated deals and their recorded solutions, found by the table they deal: the monkey
// recognises the deal on the table and can play it the way it was solved.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DealBook {
public:
    // Reads every deal in `deals` that has a solution in `solutions` (NAME.json, NAME.txt).
    DealBook(const std::filesystem::path& deals, const std::filesystem::path& solutions);

    std::size_t Size() const { return _solutions.size(); }
    // The solution moves ("1h", "a7" …) of the deal on a freshly dealt table, if known.
    std::optional<std::vector<std::string>> SolutionFor(const nlohmann::json& state) const;

    // The driver's dragcard for a solution move on this table ("dragcard 9 ♣ home2"), or
    // nothing when the table does not allow it (the card is not there).
    static std::optional<std::string> Command(const std::string& move, const nlohmann::json& state);

private:
    static std::string Key(const nlohmann::json& columns);
    std::map<std::string, std::filesystem::path> _solutions;  // dealt columns → solution file
};
