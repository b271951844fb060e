#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

bool ParseSeed(const std::string& text, std::optional<std::uint32_t>& seed) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return false;
    seed = value;
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: freecell [--headless] [--seed N] [--data-dir DIR] [--script FILE] [--publisher-sim]\n"
           "       [--clock \"YYYY-MM-DD HH:MM:SS\"]\n";
}

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--publisher-sim") {
            options.publisherSim = true;
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v || !ParseSeed(*v, options.seed))
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
        } else if (arg == "--clock") {
            const std::string* v = value();
            if (!v || !(options.clock = DateTime::ParseIso(*v)))
                return {std::nullopt, "--clock needs a local time as YYYY-MM-DD HH:MM:SS"};
        } else if (arg == "--data-dir" || arg == "--script") {
            const std::string* v = value();
            if (!v || v->empty()) return {std::nullopt, arg + " needs a path"};
            (arg == "--data-dir" ? options.dataDir : options.scriptFile) = *v;
        } else {
            return {std::nullopt, "unknown option '" + arg + "'"};
        }
    }
    if (!options.scriptFile.empty() && !options.headless)
        return {std::nullopt, "--script needs --headless"};
    if (options.clock && !options.headless) return {std::nullopt, "--clock needs --headless"};
    return {options, ""};
}

}  // namespace engine
