#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Solver.h"

// What freecell-solve was asked to do.
struct CommandLine {
    enum class Source { DealText, Classic, Random, Board };
    enum class Action { Solve, Verify, PrintDeal, PrintBoard, SolveRange, Help };

    Source source = Source::DealText;
    // The file of a deal text or board ("-" is standard input), or the deal number or seed.
    std::string input;
    std::uint64_t number = 0;
    // The last deal or seed of a range.
    std::uint64_t last = 0;
    Action action = Action::Solve;
    std::string solutionFile;
    bool json = false;
    solver::SolverSettings settings;

    static constexpr const char* USAGE =
        "usage: freecell-solve [SOURCE] [OPTIONS]\n"
        "SOURCE, one of:\n"
        "  FILE                     a deal text (the game's JSON deal format); - reads standard input\n"
        "  --deal N                 the classic numbered deal N\n"
        "  --random SEED            a shuffled deal made from SEED\n"
        "  --board FILE             a position in the text board format; - reads standard input\n"
        "  --range FIRST LAST       every classic deal FIRST..LAST, one tab-separated line each\n"
        "  --random-range FIRST LAST  the same for the shuffled deals of seeds FIRST..LAST\n"
        "OPTIONS:\n"
        "  --json                   print the result as JSON\n"
        "  --verify FILE            replay the solution in FILE (moves such as 3a 38 a8 5h) and check it\n"
        "  --print-deal             print the deal as deal text instead of solving\n"
        "  --print-board            print the position as a text board instead of solving\n"
        "  --max-positions N        give up (\"unknown\") after keeping N positions (default 2000000)\n"
        "  --max-seconds S          give up after S seconds (default 60)\n"
        "  --path-weight W          0 searches fastest; larger values find shorter solutions (default 4)\n"
        "  --help                   print this text\n"
        "Exit status: 0 solved or verified, 1 unsolvable or not verified, 2 unknown, 64 bad usage.\n";

    // nullopt, with the reason in `error`, when the arguments make no sense.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string* error);
};
