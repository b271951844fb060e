#pragma once
// What the command line asked for; kept by the app for the game to read.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<std::uint32_t> seed;  // seeds the global random generator
    std::string dataDir;                // empty: the platform's per-user folder
    std::string scriptFile;             // headless commands; empty: standard input
    std::string contentDir;             // the content, generated and kept; empty: the build's folders
    bool publisherSim = false;          // headless: run with the simulated publisher plug-in
    std::string language;               // the system language to report (ISO 639); empty: the system's
};

}  // namespace engine
