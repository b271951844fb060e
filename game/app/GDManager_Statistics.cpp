// The record of games beside the saved data: loaded at launch, written after every game.
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"

void GDManager::LoadStatistics() { _statistics = Statistics::Load(engine::Files::PersistentDataPath()); }

void GDManager::RecordGame(const Statistics::Game& game) {
    _statistics.Record(game);
    _statistics.Save(engine::Files::PersistentDataPath());
}
