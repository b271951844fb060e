#pragma once
// What the command line asked for; kept by the app for the game to read.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<std::uint32_t> seed;  // seeds the global random generator
    std::optional<std::uint32_t> deal;  // the first game deals this classic numbered deal
    std::string dataDir;                // empty: the platform's per-user folder
    std::string scriptFile;             // headless commands; empty: standard input
    std::string contentDir;             // the content, generated and kept; empty: the build's folders
    bool publisherSim = false;          // headless: run with the simulated publisher plug-in
    bool showHelp = false;              // print the usage and exit
    bool showVersion = false;           // print the version and exit
    std::string language;               // ISO 639-1 code taken as the system language; empty: the locale's
    std::string recordAudio;            // sound through OpenAL's loopback device, written here (WAV) at quit
    std::optional<DateTime> clock;      // headless: the local wall clock starts here and runs with the frames
};

}  // namespace engine
