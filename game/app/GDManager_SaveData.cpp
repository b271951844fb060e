// The saved-data file. Until its binary and JSON forms land, a run starts from the defaults
// and keeps its progress in memory only.
#include "game/app/GDManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

GameData GDManager::SavedData() { return GameData(); }

void GDManager::SaveData(GameData dataToSave) {
    (void)dataToSave;
    engine::Log::Info("[GDManager] saved data is kept in memory in this build");
}

std::string GDManager::SaveDataFileName() const {
    return (engine::Files::PersistentDataPath() / "Settings.json").string();
}
