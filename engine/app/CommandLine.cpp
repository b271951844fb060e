/*
 * Turns the program's arguments into an AppOptions, or into one message for the first thing found
 * wrong. Options that take a path or a whole number are rows in two tables, which name the field
 * to fill by a pointer to member; the others are branches in Parse. A value is checked as it is
 * read, while rules between two options wait until the whole line is known. Nothing is printed or
 * acted on here, not even for --help: the caller gets flags and decides.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

// The options that take a whole number, with the range each accepts.
struct NumberOption {
    const char* name;
    // Names the field without an object, so one table serves whichever AppOptions is being filled.
    std::optional<std::uint32_t> AppOptions::*member;
    // Both ends are accepted, so --deal 0 is refused and --deal 1 is not.
    std::uint32_t least, most;
    const char* error;
};
constexpr NumberOption kNumberOptions[] = {
    {"--seed", &AppOptions::seed, 0, 4294967295u, "--seed needs a whole number from 0 to 4294967295"},
    {"--deal", &AppOptions::deal, 1, 2147483647u, "--deal needs a deal number from 1 to 2147483647"},
};

// Writes the field only when the whole text passes; on false the options are unchanged and the
// caller reports the row's error.
bool ParseNumber(const std::string& text, const NumberOption& option, AppOptions& options) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The test ptr != end refuses trailing text such as 12abc. 4294967296 does not fit 32 bits and
    // sets error, while 2147483648 does fit and is refused for --deal only by its upper limit.
    if (text.empty() || error != std::errc() || ptr != end || value < option.least || value > option.most) return false;
    options.*(option.member) = value;
    return true;
}

// The options that name a file or a folder.
constexpr std::pair<const char*, std::string AppOptions::*> kPathOptions[] = {
    {"--data-dir", &AppOptions::dataDir},
    {"--script", &AppOptions::scriptFile},
    {"--content-dir", &AppOptions::contentDir},
    {"--record-audio", &AppOptions::recordAudio},
};

}  // namespace

// Written by hand apart from the tables, so a new option needs its line here too.
const char* CommandLine::Usage() {
    return "usage: freecell [--headless] [--seed N] [--data-dir DIR] [--script FILE] [--publisher-sim]\n"
           "                [--language CODE] [--content-dir DIR] [--record-audio FILE.wav]\n"
           "                [--clock \"YYYY-MM-DD HH:MM:SS\"] [--deal N]\n"
           "       freecell --help | --version\n"
           "\n"
           "  --headless             play without a window, reading driver commands one a line\n"
           "  --script FILE          with --headless: read the commands from FILE, not standard input\n"
           "  --seed N               make every random choice reproducible\n"
           "  --data-dir DIR         keep the saved data in DIR (default: the XDG data folder,\n"
           "                         ~/.local/share/zelk/FreeCell)\n"
           "  --content-dir DIR      read the game's content from DIR (default: beside the program)\n"
           "  --publisher-sim        with --headless: answer as the publisher's plug-in would\n"
           "  --language CODE        the system's language at a first launch (en, fr, el, ...)\n"
           "  --record-audio FILE    mix the sound into FILE (WAV) instead of playing it\n"
           "  --clock TIME           with --headless: the local time starts at TIME and runs with the\n"
           "                         frames (\"YYYY-MM-DD HH:MM:SS\")\n"
           "  --deal N               the first game deals the classic numbered deal N\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    // Starts at 1 because argv[0] is the program's name.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// Reads left to right. An option given twice keeps its last value, and a later mistake still fails
// a line that holds --help.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like and moves i onto it, so the loop does not
        // read it again as an option: in --data-dir --headless the folder is named --headless.
        // Null at the end of the line. Call it once per option.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        const auto path = std::ranges::find(kPathOptions, arg, [](const auto& option) { return std::string(option.first); });
        if (path != std::end(kPathOptions)) {
            const std::string* v = value();
            // Here arg still names the option, as the reference was bound before value() moved i.
            if (!v || v->empty()) return {std::nullopt, arg + " needs a path"};
            options.*(path->second) = *v;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--publisher-sim") {
            options.publisherSim = true;
        } else if (const auto number = std::ranges::find(kNumberOptions, arg, [](const auto& option) { return std::string(option.name); });
                   number != std::end(kNumberOptions)) {
            const std::string* v = value();
            if (!v || !ParseNumber(*v, *number, options)) return {std::nullopt, number->error};
        } else if (arg == "--clock") {
            const std::string* v = value();
            // Assigns and tests in one step: text that does not parse leaves the clock empty and
            // ends in the error.
            if (!v || !(options.clock = DateTime::ParseIso(*v)))
                return {std::nullopt, "--clock needs a local time as YYYY-MM-DD HH:MM:SS"};
        } else if (arg == "--language") {
            const std::string* v = value();
            if (!v || v->size() < 2 || v->size() > 3 ||
                !std::all_of(v->begin(), v->end(), [](unsigned char c) { return std::isalpha(c); }))
                return {std::nullopt, "--language needs a language code such as en or el"};
            options.language = *v;
        } else {
            return {std::nullopt, "unknown option '" + arg + "'"};
        }
    }
    // Checked after the loop so that --script may come before --headless.
    if (!options.scriptFile.empty() && !options.headless)
        return {std::nullopt, "--script needs --headless"};
    if (options.clock && !options.headless) return {std::nullopt, "--clock needs --headless"};
    return {options, ""};
}

}  // namespace engine
