// The monkey: plays the game through its headless driver at random, seed after seed, and
// checks after every action what must always hold (see TableInvariants). A run that breaks a
// rule, crashes, hangs or leaves a command unanswered is reported with the script that
// replays it (freecell --headless --seed N --script FILE).
//   freecell-monkey --game PATH --content DIR [--seed N] [--runs N | --seconds S]
//                   [--actions N] [--log DIR] [--timeout S]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/monkey/DealBook.h"
#include "tools/monkey/DriverProcess.h"
#include "tools/monkey/MonkeyMoves.h"
#include "tools/monkey/TableInvariants.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Options {
    std::string game, content, log = ".";
    unsigned seed = 1;
    int runs = 1, actions = 400, timeout = 120;
    double seconds = 0;  // when set, runs go on with the next seeds until the time is up
};

constexpr int kCheckEvery = 4;  // actions between two checks of a table at rest

// Arguments are read as name and value pairs, so a valid argc is odd: the program's name plus
// whole pairs. With argc 4 the loop leaves the last name unread, and the parity test at the end
// refuses the line.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--game") o.game = value;
        else if (name == "--content") o.content = value;
        else if (name == "--log") o.log = value;
        else if (name == "--seed") o.seed = static_cast<unsigned>(std::stoul(value));
        else if (name == "--runs") o.runs = std::stoi(value);
        else if (name == "--actions") o.actions = std::stoi(value);
        else if (name == "--timeout") o.timeout = std::stoi(value);
        else if (name == "--seconds") o.seconds = std::stod(value);
        else return false;
    }
    return argc % 2 == 1 && !o.game.empty() && !o.content.empty();
}

struct RunResult {
    long commands = 0;
    int solutionMoves = 0, wins = 0;
    std::vector<std::string> failures;
};

class MonkeyRun {
public:
    MonkeyRun(const Options& options, unsigned seed, const DealBook& book)
        : _options(options), _seed(seed), _moves(seed, book),
          _data(fs::temp_directory_path() / ("freecell-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed))),
          _errorLog((fs::path(options.log) / ("monkey-" + std::to_string(seed) + ".stderr")).string()) {
        fs::remove_all(_data);
        fs::create_directories(_data);
        // DriverProcess appends to this log, so one left from an earlier run of the seed would mix
        // with the new output.
        fs::remove(_errorLog);
    }

    RunResult Play() {
        DriverProcess game(_options.game, {"--headless", "--seed", std::to_string(_seed), "--data-dir", _data.string()},
                           _errorLog);
        _game = &game;
        json state;
        if (Send("wait 3") && Observe(state)) {
            for (int action = 1; action <= _options.actions && _result.failures.empty(); ++action) {
                const std::vector<std::string> commands = _moves.Next(state);
                if (commands.front() == "pause") _pausedAt = state;
                // Until the next action: the game quits a frame or more after the yes, so a later
                // look may be what finds it gone.
                _quitMayEnd = MonkeyMoves::QuitQuestionOpen(state);
                bool answered = true;
                for (const std::string& command : commands) answered = answered && Send(command);
                if (_quitByPlayer || !answered || !Observe(state)) break;
                if (commands.front() == "resume") CheckResumed(state);
                if (action % kCheckEvery == 0 && !_moves.Paused()) Settle(state);
                if (_quitByPlayer) break;
            }
            if (_result.failures.empty() && !_quitByPlayer) {
                if (_moves.Paused()) Send("resume");
                Settle(state);
            }
        }
        if (_result.failures.empty() && !_quitByPlayer && Send("quit")) {
            const std::string status = game.Finish(_options.timeout);
            if (status != "exit 0") Fail("the game ended with " + status + " after quit");
        }
        _game = nullptr;
        _result.solutionMoves = _moves.SolutionMovesPlayed();
        if (_result.failures.empty()) {
            fs::remove_all(_data);
            fs::remove(_errorLog);
        } else {
            WriteScript();
        }
        return _result;
    }

private:
    bool Send(const std::string& command) {
        _script.push_back(command);
        ++_result.commands;
        const auto answer = _game->Ask(command, _options.timeout);
        if (!answer && _quitMayEnd && _game->Failure().starts_with("crash (exit 0)")) {
            _quitByPlayer = true;  // the quit question answered yes: the run ends here
            return false;
        }
        if (!answer) {
            Fail(_game->Failure() + " at '" + command + "'");
            return false;
        }
        _lastAnswer = *answer;
        const std::string error = answer->value("error", "");
        if (error.starts_with("unknown command")) Fail("'" + command + "': " + error);
        return _result.failures.empty();
    }

    bool Observe(json& state) {
        if (!Send("state")) return false;
        // Read before state is overwritten: a win counts when the foundations become full, not
        // again on later looks at the same won table.
        const bool wasWon = Won(state);
        state = _lastAnswer;
        if (Won(state) && !wasWon) ++_result.wins;
        _moves.Saw(state);
        for (const std::string& broken : _invariants.Look(state)) Fail(broken);
        return _result.failures.empty();
    }

    static bool Won(const json& state) {
        int home = 0;
        if (state.contains("foundations"))
            for (const json& pile : state["foundations"]) home += static_cast<int>(pile.size());
        return home == 52;
    }

    // Lets every flight land, then checks the table at rest.
    void Settle(json& state) {
        if (!Send("frames 60") || !Observe(state)) return;
        // Fewer than 52 cards means some are still in flight: with 50 the game gets 900 more
        // frames and a fresh look. A screen without a table skips this wait.
        const auto cards = TableInvariants::CardsOnTable(state);
        // Auto-complete or the win may still be flying cards home.
        if (cards && *cards < 52 && (!Send("frames 900") || !Observe(state))) return;
        // CheckSettled runs Look a second time on this state; the equal time does not count as the
        // clock going back.
        for (const std::string& broken : _invariants.CheckSettled(state)) Fail(broken);
    }

    // In the background the game's clock and its penalty stand still.
    void CheckResumed(const json& state) {
        if (!_pausedAt.contains("time") || !state.contains("time")) return;
        // A new game asked for just before the pause loads behind its cover meanwhile.
        const bool newGame = state.value("moves", -1) <= 0 && state["time"].is_number() &&
                             state["time"].get<double>() < _pausedAt.value("time", 0.0);
        // A game screen caught before it dealt (its counters not yet its game's) takes up the
        // kept game behind the pause.
        const bool notYetDealt = _pausedAt.value("moves", 0) < 0 && _pausedAt["time"] == 0.0 && _pausedAt["score"] == 0;
        if (newGame || notYetDealt) return;
        if (state["time"] != _pausedAt["time"] || state["score"] != _pausedAt["score"])
            Fail("the clock or the score moved while paused: " + _pausedAt["time"].dump() + " s, " +
                 _pausedAt["score"].dump() + " points at the pause, " + state["time"].dump() + " s, " +
                 state["score"].dump() + " points at the resume");
    }

    // Only records the reason; callers stop by looking at the list.
    void Fail(const std::string& why) { _result.failures.push_back("seed " + std::to_string(_seed) + ": " + why); }

    // Reasons go in as "#" lines above the commands. The replay line joins the failures after the
    // file is written, so it is printed by main but is not in the script.
    void WriteScript() {
        const fs::path file = fs::path(_options.log) / ("monkey-" + std::to_string(_seed) + ".script");
        std::ofstream out(file);
        out << "# freecell --headless --seed " << _seed << " --script " << file.filename().string() << "\n";
        for (const std::string& failure : _result.failures) out << "# " << failure << "\n";
        for (const std::string& command : _script) out << command << "\n";
        _result.failures.push_back("replay: " + file.string() + ", the game's log: " + _errorLog + ", data: " + _data.string());
    }

    const Options& _options;
    unsigned _seed;
    MonkeyMoves _moves;
    TableInvariants _invariants;
    fs::path _data;
    std::string _errorLog;
    DriverProcess* _game = nullptr;
    json _lastAnswer, _pausedAt = json::object();
    // The quit question was open as the current action began; the game ending then is a player's quit.
    bool _quitMayEnd = false, _quitByPlayer = false;
    std::vector<std::string> _script;
    RunResult _result;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: freecell-monkey --game PATH --content DIR [--seed N] [--runs N | --seconds S] "
                     "[--actions N] [--log DIR] [--timeout S]\n");
        return 2;
    }
    fs::create_directories(options.log);
    const DealBook book(fs::path(options.content) / "deals", fs::path(options.content) / "solutions");
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    long commands = 0;
    int runs = 0, failed = 0, solutionMoves = 0, wins = 0;
    for (unsigned seed = options.seed;; ++seed) {
        // The time is tested between runs, so the last one may go past the limit. When seconds is
        // set, the number of runs is ignored.
        if (options.seconds > 0 ? elapsed() >= options.seconds : runs >= options.runs) break;
        // A new object for each seed starts with no remembered clock, deal or script.
        const RunResult result = MonkeyRun(options, seed, book).Play();
        ++runs;
        commands += result.commands;
        solutionMoves += result.solutionMoves;
        wins += result.wins;
        // Counts failed runs, not messages; one run can print several FAIL lines.
        if (!result.failures.empty()) ++failed;
        for (const std::string& failure : result.failures) std::printf("FAIL %s\n", failure.c_str());
        if (runs % 25 == 0) std::printf("... %d runs, %ld commands, %d failed, %.0f s\n", runs, commands, failed, elapsed());
        std::fflush(stdout);
    }
    // The last seed is first + runs - 1: three runs from seed 5 print 5-7.
    std::printf("monkey: %d runs (seeds %u-%u), %ld commands, %d solution moves, %d games won, %d failed, %.0f s\n",
                runs, options.seed, options.seed + static_cast<unsigned>(runs) - 1, commands, solutionMoves, wins, failed,
                elapsed());
    // Exit code 1 means some run failed, while 2 above is kept for a wrong command line.
    return failed == 0 ? 0 : 1;
}
