/*
 * Turns the argument list into a CommandLine in one pass from left to right, then makes the checks
 * that have to wait until all options are read. The lambdas in Parse share the loop index and the
 * record being filled: one takes an option's value, one converts it to a number, one admits a
 * single source. The first failure ends parsing with its reason in `error`. When several options
 * set an action, the last one wins.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for the type.
template <typename Number>
bool ReadNumber(const std::string& text, Number& number) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string* error) {
    CommandLine line;
    bool haveSource = false;
    auto fail = [&](std::string reason) {
        *error = std::move(reason);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop index on, so the loop does not see the value again as an option. The next
        // argument is taken whatever it looks like: "--verify --json" names a file called --json.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        auto number = [&](auto& out) {
            std::string text;
            return value(text) && ReadNumber(text, out);
        };
        // A second source is refused even when it is of the same kind, so `number` and `input`
        // cannot be overwritten by a later one.
        auto setSource = [&](Source source) {
            if (haveSource) return false;
            haveSource = true;
            line.source = source;
            return true;
        };
        // Help returns at once: it needs no source, and the arguments after it are not looked at.
        if (argument == "--help" || argument == "-h") {
            line.action = Action::Help;
            return line;
        } else if (argument == "--deal" || argument == "--random") {
            if (!setSource(argument == "--deal" ? Source::Classic : Source::Random) || !number(line.number)) {
                return fail(argument + " needs one number and no other source");
            }
        } else if (argument == "--range" || argument == "--random-range") {
            if (!setSource(argument == "--range" ? Source::Classic : Source::Random) || !number(line.number) ||
                !number(line.last) || line.last < line.number) {
                return fail(argument + " needs FIRST ≤ LAST and no other source");
            }
            line.action = Action::SolveRange;
        } else if (argument == "--board") {
            if (!setSource(Source::Board) || !value(line.input)) return fail("--board needs a file and no other source");
        } else if (argument == "--verify") {
            if (!value(line.solutionFile)) return fail("--verify needs a solution file");
            line.action = Action::Verify;
        } else if (argument == "--print-deal") {
            line.action = Action::PrintDeal;
        } else if (argument == "--print-board") {
            line.action = Action::PrintBoard;
        } else if (argument == "--json") {
            line.json = true;
        } else if (argument == "--max-positions") {
            if (!number(line.settings.maxPositions)) return fail("--max-positions needs a number");
        } else if (argument == "--max-seconds") {
            if (!number(line.settings.maxSeconds)) return fail("--max-seconds needs a number");
        } else if (argument == "--path-weight") {
            // A lone "-" is left out here because it is a source, standard input, and falls
            // through to the last branch.
            if (!number(line.settings.pathWeight)) return fail("--path-weight needs a number");
        } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
            return fail("unknown option " + argument);
        } else {
            if (!setSource(Source::DealText)) return fail("more than one source");
            line.input = argument;
        }
    }
    if (!haveSource) return fail("no deal or position given");
    // For a single deal `last` is still 0, so the maximum is `number` itself; for a range it is
    // `last`. The limit also lets the number be cast to 32 bits later without loss. Random seeds
    // are not limited.
    if (line.source == Source::Classic && (line.number < 1 || std::max(line.number, line.last) > 0x7fffffff)) {
        return fail("classic deals are numbered 1 to 2147483647");
    }
    if (line.action == Action::PrintDeal && line.source == Source::Board) {
        return fail("--print-deal needs a deal, not a board");
    }
    return line;
}
