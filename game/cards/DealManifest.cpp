/*
 * Turns a tab-separated list of deals into a lookup from deal name to difficulty. Parse finds its
 * two columns by the header line, so their order and any further columns do not matter, then
 * converts each line's move count through Difficulties::ForRunMoves. Faults are logged and cost
 * only the lines concerned, unless the header itself is unusable. Cached puts file reading and a
 * store per path in front of Parse.
 */
#include "game/cards/DealManifest.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace {

// Empty fields are kept so that columns stay in place: two tabs in a row give an empty field
// between them. The views point into `line`, so its text must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what refuses "12x". The error code covers empty text and numbers too big for int.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

DealManifest DealManifest::Parse(std::string_view text, const std::string& origin) {
    DealManifest manifest;
    std::size_t nameColumn = 0, runMovesColumn = 0;
    bool header = false;
    int refused = 0, firstRefused = 0, lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // On a last line without a newline this passes the end of the text and stops the loop.
        start = end + 1;
        // Counted before blank lines are skipped, so the logged number is the line's real place in
        // the file.
        ++lineNumber;
        // Without this, a file with CRLF line ends would have "\r" stuck to its last column, and a
        // header or number there would not match.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Fields(line);
        if (!header) {
            bool hasName = false, hasRunMoves = false;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (fields[i] == "name") nameColumn = i, hasName = true;
                if (fields[i] == "run_moves") runMovesColumn = i, hasRunMoves = true;
            }
            if (!hasName || !hasRunMoves) {
                engine::Log::Error("[DealManifest Error!] " + origin +
                                   " names no \"name\" and \"run_moves\" columns: no deal has a difficulty");
                return manifest;
            }
            header = true;
            continue;
        }
        // A short line may lack the column altogether, so the index is checked before use.
        const std::optional<int> runMoves =
            runMovesColumn < fields.size() ? PositiveNumber(fields[runMovesColumn]) : std::nullopt;
        if (nameColumn >= fields.size() || fields[nameColumn].empty() || !runMoves) {
            // Only the first refused line is remembered; the rest are just counted for the single
            // log entry after the loop.
            if (refused++ == 0) firstRefused = lineNumber;
            continue;
        }
        // If a name is listed twice, the later line wins.
        manifest._difficulties[std::string(fields[nameColumn])] = Difficulties::ForRunMoves(*runMoves);
    }
    if (!header) engine::Log::Error("[DealManifest Error!] " + origin + " is empty: no deal has a difficulty");
    if (refused > 0)
        engine::Log::Error("[DealManifest Error!] " + origin + ": " + std::to_string(refused) +
                           " line(s) cannot be read, the first is line " + std::to_string(firstRefused));
    return manifest;
}

// The returned reference stays good for the run, because std::map does not move its entries and
// none is erased. A failed read is stored as well, so it is logged once and the file is not tried
// again.
const DealManifest& DealManifest::Cached(const std::string& path) {
    static std::map<std::string, DealManifest> read;
    if (const auto found = read.find(path); found != read.end()) return found->second;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in) {
        engine::Log::Error("[DealManifest Error!] cannot read " + path + ": no deal has a difficulty");
        return read.emplace(path, DealManifest{}).first->second;
    }
    text << in.rdbuf();
    // The text is a temporary that lives until the end of this statement; that is enough, as the
    // manifest copies the names into its own strings.
    return read.emplace(path, Parse(text.str(), path)).first->second;
}

std::optional<Difficulty> DealManifest::DifficultyOf(const std::string& name) const {
    const auto found = _difficulties.find(name);
    if (found == _difficulties.end()) return std::nullopt;
    return found->second;
}
