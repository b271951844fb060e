/*
 * Turns a list of words into one shell command, runs it with popen and gathers its output and exit
 * code.
 */
#include "tests/game/app/save/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace {

// Appends the word in single quotes, each quote in it closed, escaped and reopened.
void AppendQuoted(std::string& line, const std::string& word) {
    // The word it's becomes 'it'\''s', which the shell joins into one argument again.
    line += " '";
    for (char c : word) {
        if (c == '\'') line += "'\\''";
        else line += c;
    }
    line += '\'';
}

}  // namespace

ProgramRun ProgramRun::Run(const std::vector<std::string>& words, const std::string& environment,
                           bool withErrors) {
    std::string line = environment;
    for (const std::string& word : words) AppendQuoted(line, word);
    line += withErrors ? " 2>&1" : " 2>/dev/null";
    ProgramRun run;
    FILE* pipe = popen(line.c_str(), "r");
    // With no pipe the result keeps its exit code of -1.
    if (!pipe) return run;
    char buffer[4096];
    while (size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, count);
    const int status = pclose(pipe);
    // A program the shell cannot find still counts as a normal exit, with code 127.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
