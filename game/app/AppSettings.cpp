/*
 * Builds the settings in layers: the defaults of a new AppSettings, then the JSON file, then the
 * environment, each overwriting the one before. Both sources go through the one KEYS table, which
 * ties a name to the code that stores its value. Current() keeps the result in a static cache and
 * reads again when the data folder differs from the cached one or after Reload().
 */
#include "game/app/AppSettings.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeptFiles.h"

namespace {

struct Key {
    std::string_view name;  // in settings.json
    void (*set)(AppSettings&, const std::string&);
    // An empty value turns an address off; an empty hash framing would instead make every
    // saved file fail its check, so it is ignored.
    bool emptyAllowed = true;
};

// Blanks around a part are trimmed, so "a, b, c, d" is accepted. "a,b,c," yields three parts and
// fails the count, while "a,,c,d" yields four and fails Complete(), by which time `codes` is
// already filled.
bool ParseCodes(const std::string& text, AppSettings::LeaderboardCodes& codes) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        const auto first = part.find_first_not_of(" \t");
        const auto last = part.find_last_not_of(" \t");
        parts.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
    }
    if (parts.size() != 4) return false;
    codes = {parts[0], parts[1], parts[2], parts[3]};
    return codes.Complete();
}

void SetCodes(AppSettings& s, const std::string& text) {
    // Cleared first, so an empty environment value removes the codes the file gave.
    s.leaderboard_codes = {};
    if (text.empty()) return;
    if (!ParseCodes(text, s.leaderboard_codes)) {
        // Drops the codes a failed parse may have left half filled.
        s.leaderboard_codes = {};
        engine::Log::Error("Settings: leaderboard_codes must be four codes joined by commas; leaderboards are off");
    }
}

// The count must match the rows: a larger one would add a nameless row whose setter is null.
const std::array<Key, 10> KEYS{{
    {"leaderboard_url", [](AppSettings& s, const std::string& v) { s.leaderboard_url = v; }},
    {"leaderboard_codes", SetCodes},
    {"win_tracking_url", [](AppSettings& s, const std::string& v) { s.win_tracking_url = v; }},
    {"save_hash_prefix", [](AppSettings& s, const std::string& v) { s.save_hash_prefix = v; }, false},
    {"save_hash_suffix", [](AppSettings& s, const std::string& v) { s.save_hash_suffix = v; }, false},
    {"log", [](AppSettings& s, const std::string& v) { s.log = v == "1" || v == "true"; }},
    {"eula_url", [](AppSettings& s, const std::string& v) { s.eula_url = v; }},
    {"privacy_policy_url", [](AppSettings& s, const std::string& v) { s.privacy_policy_url = v; }},
    {"feedback_email", [](AppSettings& s, const std::string& v) { s.feedback_email = v; }},
    {"ios_admob_app_id", [](AppSettings& s, const std::string& v) { s.ios_admob_app_id = v; }},
}};

void Apply(const Key& key, AppSettings& settings, const std::string& value) {
    // The value from the earlier layer stays, be it the file's or the default.
    if (value.empty() && !key.emptyAllowed) return;
    key.set(settings, value);
}

std::string EnvironmentName(std::string_view key) {
    std::string name = "FREECELL_";
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void ReadFile(const std::filesystem::path& file, AppSettings& settings) {
    if (file.empty()) return;
    const engine::KeptFiles::Contents contents = engine::KeptFiles::Read(file, 1 << 20);
    if (contents.outcome != engine::KeptFiles::Contents::Outcome::Read) return;
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the check below catches both cases.
    const auto json = nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    if (!json.is_object()) {
        engine::KeptFiles::Refuse(file, json.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    // Goes by the known keys, so other names in the file are ignored without a log line.
    for (const Key& key : KEYS) {
        const auto it = json.find(key.name);
        if (it == json.end()) continue;
        if (it->is_string()) Apply(key, settings, it->get<std::string>());
        else if (it->is_boolean()) key.set(settings, it->get<bool>() ? "true" : "false");
        else engine::Log::Error("Settings: " + std::string(key.name) + " must be a text; it is ignored");
    }
}

struct CurrentSettings {
    // None means nothing is cached; an empty path is a real state, that of no data folder.
    std::optional<std::filesystem::path> folder;
    AppSettings settings;
};

CurrentSettings& Cache() {
    static CurrentSettings cache;
    return cache;
}

}  // namespace

bool AppSettings::LeaderboardCodes::Complete() const {
    return !scoresPrivate.empty() && !scoresPublic.empty() && !timesPrivate.empty() && !timesPublic.empty();
}

std::optional<std::string> AppSettings::ProcessEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    // A variable set to nothing returns an empty string rather than none, so it still overrides
    // the file.
    return std::string(value);
}

AppSettings AppSettings::Read(const std::filesystem::path& file, const Environment& environment) {
    AppSettings settings;
    ReadFile(file, settings);
    for (const Key& key : KEYS)
        if (auto value = environment(EnvironmentName(key.name))) Apply(key, settings, *value);
    return settings;
}

const AppSettings& AppSettings::Current() {
    CurrentSettings& cache = Cache();
    const auto& folder = engine::Files::PersistentDataPath();
    // An unset folder compares unequal to every path, the empty one included, so the first call
    // always reads.
    if (cache.folder != folder) {
        // A tool with no data folder (the save tool) has the environment only, not whatever
        // settings.json the current folder holds.
        cache.settings = Read(folder.empty() ? std::filesystem::path() : folder / FILE_NAME, ProcessEnvironment);
        // Recorded only after Read() returns, so a read that throws is tried again on the next
        // call.
        cache.folder = folder;
    }
    return cache.settings;
}

void AppSettings::Reload() {
    // The settings stay in place until the next Current(), which then overwrites them for holders
    // of the earlier reference too.
    Cache().folder.reset();
}
