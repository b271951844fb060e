#pragma once
// [--headless] [--seed N] [--data-dir DIR] [--script FILE] [--publisher-sim] [--language CODE]
//   [--content-dir DIR] [--record-audio FILE.wav] [--clock "YYYY-MM-DD HH:MM:SS"] | --help | --version
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace engine {

class CommandLine {
public:
    struct Result {
        std::optional<AppOptions> options;  // none when the line is wrong
        std::string error;
    };
    static Result Parse(const std::vector<std::string>& args);  // without the program name
    static Result Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace engine
