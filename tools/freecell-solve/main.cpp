// freecell-solve: solves a FreeCell deal or position, checks a given solution, or solves a
// range of deals for the curation and comparison runs.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "CommandLine.h"
#include "solver/BoardText.h"
#include "solver/DealGenerator.h"
#include "solver/DealText.h"
#include "solver/Verifier.h"

namespace {

// These match the exit status list in CommandLine::USAGE. EXIT_REFUSED also ends a range run with
// a faulty solution, and EXIT_USAGE also stands for input that cannot be read or parsed.
constexpr int EXIT_SOLVED = 0;
constexpr int EXIT_REFUSED = 1;
constexpr int EXIT_UNKNOWN = 2;
constexpr int EXIT_USAGE = 64;

// Output goes through stdio, not iostream: the comparison runs start a process per deal, and
// iostream's start-up (its standard streams and the locale) would cost more than many searches.
// What goes to stderr follows what went to stdout before it, as with std::cerr.
void Print(std::FILE* stream, std::string_view text) {
    if (stream == stderr) std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stream);
}

// As an ostream prints a double by default.
std::string Number(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 0.1234567 becomes 0.123457 and 2.0
    // becomes 2. The longest such text is far shorter than the buffer.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Reads a whole file, or standard input for "-", without changing its bytes. nullopt means that
// the file could not be opened; an empty file gives an empty string, which is left to the parser
// to judge.
std::optional<std::string> ReadInput(const std::string& file) {
    if (file == "-") {
        std::string text;
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, stdin)) text.append(buffer, read);
        return text;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

const char* StatusName(solver::SolveStatus status) {
    switch (status) {
        case solver::SolveStatus::Solved: return "solved";
        case solver::SolveStatus::Unsolvable: return "unsolvable";
        case solver::SolveStatus::Unknown: return "unknown";
    }
    // The switch has no default, so that a compiler can warn when a status is added; this line
    // answers for a value outside the enumerators.
    return "unknown";
}

// The source must be Classic or Random, since everything but Classic is taken as a seed. A classic
// number has to fit in 32 bits, because the cast keeps only the low ones: 4294967296 would turn
// into 0. Seeds keep all 64 bits.
solver::Deal GeneratedDeal(CommandLine::Source source, std::uint64_t number) {
    return source == CommandLine::Source::Classic ? solver::DealGenerator::Classic(static_cast<std::uint32_t>(number))
                                                  : solver::DealGenerator::Random(number);
}

// The deal the command line names; nullopt (with the reason in `error`) for a board or a bad file.
std::optional<solver::Deal> LoadDeal(const CommandLine& line, std::string* error) {
    if (line.source == CommandLine::Source::Classic || line.source == CommandLine::Source::Random) {
        return GeneratedDeal(line.source, line.number);
    }
    const auto text = ReadInput(line.input);
    if (!text) {
        *error = "cannot read " + line.input;
        return std::nullopt;
    }
    const auto deal = solver::DealText::Read(*text, error);
    // The parser has put its reason in `error`; the input's name goes in front of it, so that the
    // user sees which file is meant.
    if (!deal) *error = line.input + ": " + *error;
    return deal;
}

// A board is already a position and is parsed directly; the other sources go through LoadDeal and
// are dealt out from there. As in LoadDeal, nullopt comes with the reason in `error`.
std::optional<solver::Position> LoadPosition(const CommandLine& line, std::string* error) {
    if (line.source != CommandLine::Source::Board) {
        const auto deal = LoadDeal(line, error);
        if (!deal) return std::nullopt;
        return solver::Position::FromDeal(*deal);
    }
    const auto text = ReadInput(line.input);
    if (!text) {
        *error = "cannot read " + line.input;
        return std::nullopt;
    }
    const auto position = solver::BoardText::Read(*text, error);
    if (!position) *error = line.input + ": " + *error;
    return position;
}

int ExitFor(solver::SolveStatus status) {
    switch (status) {
        case solver::SolveStatus::Solved: return EXIT_SOLVED;
        case solver::SolveStatus::Unsolvable: return EXIT_REFUSED;
        case solver::SolveStatus::Unknown: return EXIT_UNKNOWN;
    }
    return EXIT_UNKNOWN;
}

// With `json` the whole result is one line on stdout. Otherwise the moves go to stdout and the
// summary to stderr, so that a pipe receives only moves, in the notation that --verify reads.
void PrintSolution(const solver::Position& start, const solver::Solution& solution, bool json) {
    if (json) {
        nlohmann::ordered_json moves = nlohmann::ordered_json::array();
        // A move names places, not cards, so the game is replayed on a copy to find the card for
        // each one.
        solver::Position position = start;
        for (const solver::Move& move : solution.moves) {
            // Looked up before Apply, while the card still lies where the move takes it from. Free
            // cells are numbered from FIRST_FREE_CELL in a move but from 0 in the position, hence
            // the subtraction.
            const solver::Card card = solver::Move::IsColumn(move.from)
                                          ? position.Top(move.from)
                                          : position.FreeCell(move.from - solver::Move::FIRST_FREE_CELL);
            const std::string notation = move.Notation();
            // The notation has the source first and the target second: "3a" gives from "3" and to
            // "a".
            moves.push_back({{"from", notation.substr(0, 1)}, {"to", notation.substr(1, 1)}, {"card", card.Text()}});
            position.Apply(move);
        }
        nlohmann::ordered_json result;
        result["status"] = StatusName(solution.status);
        result["moves"] = std::move(moves);
        result["singleCardMoves"] = solution.moves.size();
        result["runMoves"] = solution.runMoves;
        result["positions"] = solution.positions;
        result["seconds"] = solution.seconds;
        Print(stdout, result.dump() + '\n');
        return;
    }
    if (solution.status == solver::SolveStatus::Solved) Print(stdout, solver::Move::FormatList(solution.moves) + '\n');
    // One write: stderr is unbuffered.
    std::string summary = StatusName(solution.status);
    if (solution.status == solver::SolveStatus::Solved) {
        summary += ": " + std::to_string(solution.moves.size()) + " moves (" + std::to_string(solution.runMoves) +
                   " counting a run as one)";
    }
    summary += ", " + std::to_string(solution.positions) + " positions, " + Number(solution.seconds) + " s\n";
    Print(stderr, summary);
}

// A solution that cannot be parsed, breaks off with an error or stops short of a win gives
// EXIT_REFUSED with the reason on stdout; only an unreadable solution file gives EXIT_USAGE.
int Verify(const solver::Position& start, const std::string& solutionFile, bool json) {
    const auto text = ReadInput(solutionFile);
    if (!text) {
        Print(stderr, "freecell-solve: cannot read " + solutionFile + '\n');
        return EXIT_USAGE;
    }
    std::string error;
    const auto moves = solver::Move::ParseList(*text, &error);
    solver::Verdict verdict;
    if (moves) {
        verdict = solver::Verifier::Replay(start, *moves);
        // Moves can replay without an error and still leave the game unfinished, so this case
        // needs a reason of its own.
        if (verdict.error.empty() && !verdict.won) {
            verdict.error = "the game is not won: " + std::to_string(verdict.cardsOnFoundations) + " cards on the foundations";
        }
    } else {
        verdict.error = error;
    }
    if (json) {
        // A braced list of pairs that start with a string becomes a JSON object, not an array.
        Print(stdout, nlohmann::ordered_json{{"won", verdict.won}, {"error", verdict.error}}.dump() + '\n');
    } else {
        Print(stdout, (verdict.won ? "won" : "not won: " + verdict.error) + '\n');
    }
    return verdict.won ? EXIT_SOLVED : EXIT_REFUSED;
}

// One tab-separated line a deal: source, status, seconds, positions, single-card moves, run
// moves, solution. A solution that does not pass the verifier is reported as "faulty".
int SolveRange(const CommandLine& line) {
    const solver::Solver solver(line.settings);
    const char* prefix = line.source == CommandLine::Source::Classic ? "ms:" : "random:";
    int faults = 0;
    Print(stdout, "source\tstatus\tseconds\tpositions\tmoves\trun_moves\tsolution\n");
    // Both ends are included: 5 to 7 gives three lines, and 5 to 5 gives one.
    for (std::uint64_t number = line.number; number <= line.last; ++number) {
        const auto start = solver::Position::FromDeal(GeneratedDeal(line.source, number));
        const auto solution = solver.Solve(start);
        std::string status = StatusName(solution.status);
        // The solver's word is not enough here: each solution is replayed from the same start
        // before its deal counts as solved.
        if (solution.status == solver::SolveStatus::Solved && !solver::Verifier::Replay(start, solution.moves).won) {
            status = "faulty";
            ++faults;
        }
        char seconds[32];
        // Fixed notation keeps the column uniform: 0.0000123 is printed as 0.000012, where Number
        // would give 1.23e-05.
        std::snprintf(seconds, sizeof seconds, "%.6f", solution.seconds);
        Print(stdout, prefix + std::to_string(number) + '\t' + status + '\t' + seconds + '\t' +
                          std::to_string(solution.positions) + '\t' + std::to_string(solution.moves.size()) + '\t' +
                          std::to_string(solution.runMoves) + '\t' + solver::Move::FormatList(solution.moves) + '\n');
        // Flushed after each deal, so that a long run shows its progress and keeps the finished
        // lines if it is stopped.
        std::fflush(stdout);
    }
    // Unsolvable and unknown deals are ordinary results of a range and leave the status at 0; only
    // faulty solutions change it.
    return faults ? EXIT_REFUSED : EXIT_SOLVED;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse({argv + 1, argv + argc}, &error);
    if (!line) {
        Print(stderr, "freecell-solve: " + error + "\n\n" + CommandLine::USAGE);
        return EXIT_USAGE;
    }
    if (line->action == CommandLine::Action::Help) {
        Print(stdout, CommandLine::USAGE);
        return EXIT_SOLVED;
    }
    // Ranges and deal printing are settled before LoadPosition: a range has no single start, and
    // deal text is written from a Deal, not from a Position.
    if (line->action == CommandLine::Action::SolveRange) return SolveRange(*line);
    if (line->action == CommandLine::Action::PrintDeal) {
        const auto deal = LoadDeal(*line, &error);
        if (!deal) {
            Print(stderr, "freecell-solve: " + error + '\n');
            return EXIT_USAGE;
        }
        Print(stdout, solver::DealText::Write(*deal) + '\n');
        return EXIT_SOLVED;
    }
    const auto start = LoadPosition(*line, &error);
    if (!start) {
        Print(stderr, "freecell-solve: " + error + '\n');
        return EXIT_USAGE;
    }
    switch (line->action) {
        case CommandLine::Action::PrintBoard:
            Print(stdout, solver::BoardText::Write(*start));
            return EXIT_SOLVED;
        case CommandLine::Action::Verify:
            return Verify(*start, line->solutionFile, line->json);
        // Only Solve is left here, as the other actions have returned by now.
        default: {
            const auto solution = solver::Solver(line->settings).Solve(*start);
            PrintSolution(*start, solution, line->json);
            return ExitFor(solution.status);
        }
    }
}
