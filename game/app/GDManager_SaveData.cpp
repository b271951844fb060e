// The saved-data file: read once at launch, written when the app is paused and when it quits.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"

namespace {

GameDataFile::Form SaveDataForm() {
    return MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary;
}

void Log(const std::string& message, MyUtil::LogMessageType type) {
    MyUtil::PrintLogMessage(message, type, MyUtil::LoggingMode::Complete, GDManager::TypeName);
}

// The developer's log may be off, but progress that is not saved is never a silent loss.
void ReportUnsaved(const std::string& why) {
    engine::Log::Failure("FreeCell: progress NOT saved (" + why + "); the next save tries again");
}

}  // namespace

GameData GDManager::SavedData() {
    const std::string file = SaveDataFileName();
    GameDataFile::Loaded loaded = GameDataFile::Load(file, SaveDataForm(), !MyDef::dontCheckHash());
    switch (loaded.outcome) {
    case GameDataFile::Loaded::Outcome::Accepted: return std::move(*loaded.record);
    case GameDataFile::Loaded::Outcome::Refused:
        Log("Saved data " + file + " refused (" + loaded.error + "): starting from the defaults",
            MyUtil::LogMessageType::Error);
        _keepSavedFileAside = true;
        break;
    case GameDataFile::Loaded::Outcome::Missing: break;
    }
    return GameData();
}

void GDManager::SaveData(GameData dataToSave) {
    const std::string file = SaveDataFileName();
    std::string why;
    // A refused file may still hold progress that can be recovered by hand, and a folder in
    // the file's place may hold anything: either is moved out of the way, never deleted.
    if (_keepSavedFileAside || GameDataFile::IsBlocked(file)) {
        if (!GameDataFile::KeepAside(file, &why)) return ReportUnsaved(why);
        _keepSavedFileAside = false;
    }
    dataToSave.hashOfContents = GameDataFile::Hash(dataToSave);
    if (!GameDataFile::WriteFile(file, dataToSave, SaveDataForm(), &why)) return ReportUnsaved(why);
    Log("Saved data written to " + file, MyUtil::LogMessageType::Info);
}

std::string GDManager::SaveDataFileName() const {
    const char* extension = SaveDataForm() == GameDataFile::Form::Json ? "json" : "dat";
    return (engine::Files::PersistentDataPath() / (std::string("Settings.") + extension)).string();
}
