#pragma once
// Runs `freecell --headless` on a script in a folder of its own (data in folder/data) and
// collects its answers, one JSON object a line. Seed 7 unless `options` name another.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct HeadlessAnswers {
    std::vector<nlohmann::json> answers;
    int exitCode = -1;
};

inline HeadlessAnswers RunHeadless(const std::filesystem::path& folder, const std::string& script,
                                   const std::string& options = "") {
    const std::filesystem::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(FREECELL_EXECUTABLE) + " --headless --seed 7 " + options + " --data-dir " +
                                (folder / "data").string() + " --script " + scriptFile.string() + " 2>/dev/null";
    HeadlessAnswers run;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    char line[1 << 16];
    while (std::fgets(line, sizeof line, out)) run.answers.push_back(nlohmann::json::parse(line));
    run.exitCode = pclose(out);
    return run;
}
