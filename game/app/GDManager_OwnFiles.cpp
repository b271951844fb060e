// The files beside the saved data: the record of games, loaded at launch and written after
// every game, and the later settings, written when one changes.
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"

void GDManager::LoadStatisticsAndPreferences() {
    _statistics = Statistics::Load(engine::Files::PersistentDataPath());
    preferences = Preferences::Load(engine::Files::PersistentDataPath());
}

void GDManager::SavePreferences() { preferences.Save(engine::Files::PersistentDataPath()); }

void GDManager::RecordGame(const Statistics::Game& game) {
    _statistics.Record(game);
    WriteProgress(MirroredRecord(), true);
}
