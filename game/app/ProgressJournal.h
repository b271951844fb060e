#pragma once
// A write of the saved data and the record of games together, so that a win is in both files
// or in neither whenever the app is stopped. Both contents go first into one journal file
// (written atomically), then into their own files, and the journal is removed; a launch that
// finds a journal finishes the write it tells of.
#include <filesystem>
#include <optional>

#include "game/app/GameData.h"
#include "game/app/Statistics.h"

struct ProgressJournal {
    static constexpr const char* FILE_NAME = "ProgressJournal.json";

    GameData record;  // with its hash
    Statistics statistics;

    static std::filesystem::path Path(const std::filesystem::path& folder) { return folder / FILE_NAME; }
    // Atomic; false (said) when it could not be written.
    bool Write(const std::filesystem::path& folder) const;
    // The journal a stopped write left, when there is one. One that cannot be used (damaged,
    // or, when `checkHash`, a record whose hash does not match) is kept aside and said.
    static std::optional<ProgressJournal> Read(const std::filesystem::path& folder, bool checkHash);
    static bool Remove(const std::filesystem::path& folder);
};
