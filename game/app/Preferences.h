#pragma once
// The settings that came after the saved-data file's format was fixed, kept in a file of
// their own beside it. A file that is not a JSON object is kept aside and the defaults taken;
// a setting missing from it (an older file) or of a value no version writes takes its default,
// the latter with a log line, and the others are kept.
#include <filesystem>

#include "game/cards/Difficulty.h"

struct Preferences {
    static constexpr const char* FILE_NAME = "Preferences.json";

    bool winnableMarkEnabled = false;  // the solver's mark by the move counter
    Difficulty difficulty = Difficulties::DEFAULT;  // of the next new game
    bool relaxedMode = false;  // the table shows no score and no clock

    static Preferences Load(const std::filesystem::path& folder);
    // Atomic; false (logged) when the file cannot be written.
    bool Save(const std::filesystem::path& folder) const;
};
