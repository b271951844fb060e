/*
 * Turns the settings into one JSON object and back. Load starts from a default Preferences and
 * lets ReadSwitch and ReadDifficulty overwrite a field just when its key holds a usable value,
 * while LogDefault reports an unusable one. Save writes the same keys, so a key renamed on one
 * side alone makes that setting fall back to its default at the next load.
 */
#include "game/app/Preferences.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/KeptFiles.h"

namespace {

using nlohmann::json;

void LogDefault(const std::string& key, const json& value) {
    engine::Log::Error("Preferences: " + key + " " + value.dump() + " is not a value of it: the default is taken");
}

void ReadSwitch(const json& in, const std::string& key, bool& value) {
    const auto found = in.find(key);
    if (found == in.end()) return;
    // The type is tested first because get<bool>() throws on anything else; a 1 in place of true
    // is logged and the default stays.
    if (found->is_boolean())
        value = found->get<bool>();
    else
        LogDefault(key, *found);
}

void ReadDifficulty(const json& in, Difficulty& value) {
    const auto found = in.find("difficulty");
    if (found == in.end()) return;
    // A value that is not a string becomes nullopt here, so it takes the same logged path as a key
    // that FromKey does not know.
    const std::optional<Difficulty> read =
        found->is_string() ? Difficulties::FromKey(found->get<std::string>()) : std::nullopt;
    if (read)
        value = *read;
    else
        LogDefault("difficulty", *found);
}

}  // namespace

Preferences Preferences::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    const engine::KeptFiles::Contents contents = engine::KeptFiles::Read(file, 1 << 16);
    // Without contents there is nothing to judge, so the defaults are returned and Refuse is not
    // called.
    if (contents.outcome != engine::KeptFiles::Contents::Outcome::Read) return {};
    // The last argument turns exceptions off: broken text gives a discarded value, which fails
    // is_object() just as an array or a number does.
    const json in = json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    if (!in.is_object()) {
        engine::KeptFiles::Refuse(file, in.is_discarded() ? "not JSON" : "not a JSON object");
        return {};
    }
    Preferences preferences;
    ReadSwitch(in, "winnableMarkEnabled", preferences.winnableMarkEnabled);
    ReadDifficulty(in, preferences.difficulty);
    ReadSwitch(in, "relaxedMode", preferences.relaxedMode);
    return preferences;
}

bool Preferences::Save(const std::filesystem::path& folder) const {
    const json out = {{"winnableMarkEnabled", winnableMarkEnabled},
                      {"difficulty", std::string(Difficulties::Key(difficulty))},
                      {"relaxedMode", relaxedMode}};
    return engine::KeptFiles::Write(folder / FILE_NAME, out.dump(2));
}
