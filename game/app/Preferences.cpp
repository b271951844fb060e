#include "game/app/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/app/GameDataFile.h"

Preferences Preferences::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    if (!engine::Files::Exists(file)) return {};
    std::string error = "cannot be read";
    if (const auto bytes = engine::Files::ReadAll(file, 1 << 16)) {
        try {
            const nlohmann::json in = nlohmann::json::parse(bytes->begin(), bytes->end());
            Preferences preferences;
            preferences.winnableMarkEnabled = in.value("winnableMarkEnabled", false);
            return preferences;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    engine::Log::Error("Preferences: " + file.string() + " refused (" + error + "): kept aside, using the defaults");
    GameDataFile::KeepAside(file);
    return {};
}

bool Preferences::Save(const std::filesystem::path& folder) const {
    const nlohmann::json out = {{"winnableMarkEnabled", winnableMarkEnabled}};
    return engine::Files::WriteAtomically(folder / FILE_NAME, out.dump(2));
}
