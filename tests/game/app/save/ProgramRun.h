#pragma once
// Runs a program of the build (the game, the save tool, the .NET interop program) through the
// shell and collects what it printed.
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string output;  // standard output, then standard error when asked for

    // The words are quoted for the shell; `environment` ("NAME=value …") comes first.
    static ProgramRun Run(const std::vector<std::string>& words, const std::string& environment = "",
                          bool withErrors = true);
};
