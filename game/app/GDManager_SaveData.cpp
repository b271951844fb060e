// The saved-data file: read once at launch, written whenever a saved value changes and when the
// app is paused or quits; with the record of games through a journal when both change.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeptFiles.h"
#include "game/app/GDManager.h"
#include "game/app/GameDataFile.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/app/ProgressJournal.h"

namespace {

GameDataFile::Form SaveDataForm() {
    return MyDef::saveDataToJson() ? GameDataFile::Form::Json : GameDataFile::Form::Binary;
}

void Log(const std::string& message, MyUtil::LogMessageType type) {
    MyUtil::PrintLogMessage(message, type, MyUtil::LoggingMode::Complete, GDManager::TypeName);
}

}  // namespace

GameData GDManager::SavedData() {
    const std::string file = SaveDataFileName();
    GameDataFile::Loaded loaded = GameDataFile::Load(file, SaveDataForm(), !MyDef::dontCheckHash());
    if (loaded.outcome == GameDataFile::Loaded::Outcome::Missing && GameDataFile::IsBlocked(file))
        loaded = {GameDataFile::Loaded::Outcome::Refused, std::nullopt, "it is not a file"};
    switch (loaded.outcome) {
    case GameDataFile::Loaded::Outcome::Accepted: return std::move(*loaded.record);
    case GameDataFile::Loaded::Outcome::Refused:
        // Said in every build: the player sees a fresh start and must learn why.
        engine::Log::Failure("FreeCell: saved data " + file + " refused (" + loaded.error +
                             "): starting from the defaults; it is kept aside before anything is written over it");
        _keepSavedFileAside = true;
        break;
    case GameDataFile::Loaded::Outcome::Missing: _noSavedData = true; break;
    }
    return GameData();
}

void GDManager::SaveData(GameData dataToSave) { WriteSavedData(std::move(dataToSave)); }

bool GDManager::WriteSavedData(GameData record) {
    const std::string file = SaveDataFileName();
    // A refused file may still hold progress that can be recovered by hand, and a folder in
    // the file's place may hold anything: either is moved out of the way, never deleted.
    if (_keepSavedFileAside) {
        std::string why;
        const auto aside = engine::KeptFiles::KeepAside(file, &why);
        if (!aside) {
            engine::KeptFiles::Failed(file, "progress NOT saved (" + why + "); the next change tries again");
            return false;
        }
        if (*aside != file) engine::Log::Failure("FreeCell: saved data " + file + " kept aside as " + aside->string());
        _keepSavedFileAside = false;
    }
    record.hashOfContents = GameDataFile::Hash(record);
    const auto bytes = GameDataFile::Encode(record, SaveDataForm());
    if (!bytes) {
        engine::KeptFiles::Failed(file, "progress NOT saved (the record cannot be encoded)");
        return false;
    }
    if (!engine::KeptFiles::Write(file, *bytes)) return false;
    Log("Saved data written to " + file, MyUtil::LogMessageType::Info);
    return true;
}

void GDManager::WriteProgress(GameData record, bool withStatistics) {
    _lastWritten = record;
    if (!withStatistics && !_statisticsPending) {
        WriteSavedData(std::move(record));
        return;
    }
    const std::filesystem::path folder = engine::Files::PersistentDataPath();
    ProgressJournal journal{record, _statistics};
    journal.record.hashOfContents = GameDataFile::Hash(journal.record);
    // Without the journal the two writes still go ahead (each file alone is kept whole), and
    // an older journal must not be finished over them at the next launch.
    if (!journal.Write(folder)) ProgressJournal::Remove(folder);
    const bool saved = WriteSavedData(std::move(record));
    const bool counted = _statistics.Save(folder);
    _statisticsPending = !(saved && counted && ProgressJournal::Remove(folder));
}

void GDManager::FinishInterruptedWrite() {
    const std::filesystem::path folder = engine::Files::PersistentDataPath();
    std::optional<ProgressJournal> journal = ProgressJournal::Read(folder, !MyDef::dontCheckHash());
    if (!journal) return;
    Log("Finishing the write of " + ProgressJournal::Path(folder).string() + " a stop interrupted",
        MyUtil::LogMessageType::Info);
    _noSavedData = false;
    Mirror(journal->record);
    _statistics = std::move(journal->statistics);
    WriteProgress(MirroredRecord(), true);
}

std::string GDManager::SaveDataFileName() const {
    const char* extension = SaveDataForm() == GameDataFile::Form::Json ? "json" : "dat";
    return (engine::Files::PersistentDataPath() / (std::string("Settings.") + extension)).string();
}
