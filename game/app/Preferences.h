#pragma once
// The settings that came after the saved-data file's format was fixed, kept in a file of
// their own beside it; a damaged file is kept aside and the defaults taken.
#include <filesystem>

struct Preferences {
    static constexpr const char* FILE_NAME = "Preferences.json";

    bool winnableMarkEnabled = false;  // the solver's mark by the move counter

    static Preferences Load(const std::filesystem::path& folder);
    // Atomic; false (logged) when the file cannot be written.
    bool Save(const std::filesystem::path& folder) const;
};
