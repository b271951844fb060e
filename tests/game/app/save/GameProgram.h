#pragma once
// The game as a program on a data folder, driven through its headless driver the way a player
// plays it, and killed (SIGKILL) whenever a test chooses: what survives is what was on disk.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/monkey/DriverProcess.h"

class GameProgram {
public:
    using json = nlohmann::json;
    static constexpr int kAnswerSeconds = 60;

    GameProgram(const std::filesystem::path& dataDir, unsigned seed, const std::string& errorLog = "/dev/null")
        : _process(FREECELL_GAME, {"--headless", "--data-dir", dataDir.string(), "--seed", std::to_string(seed)},
                   errorLog) {}

    // The answer; a command without one (a crash, a hang) or refused is a failure of the test.
    json Do(const std::string& command) {
        const auto answer = _process.Ask(command, kAnswerSeconds);
        if (!answer) {
            ADD_FAILURE() << command << ": " << _process.Failure();
            return json::object();
        }
        EXPECT_TRUE(answer->value("ok", false)) << command << ": " << answer->dump();
        return *answer;
    }
    json State() { return Do("state"); }

    // From the main menu to a table in play: a new deal or the game in progress. The first
    // launch's tutorial is closed.
    json ToTheTable() {
        Do("tapbutton Play");
        Do("wait 1");
        if (OpenPopup(State()) == "NewGame") {
            Do("tapbutton Play");
            Do("wait 1");
        }
        if (OpenPopup(State()) == "Tutorial") Do("key back");
        json state = State();
        for (int frame = 0; frame < 600 && !Playing(state); frame += 5) {
            Do("frames 5");
            state = State();
        }
        EXPECT_TRUE(Playing(state)) << state.dump();
        return state;
    }
    // The topmost popup's name, or "".
    static std::string OpenPopup(const json& state) {
        return state["popups"].empty() ? "" : state["popups"].back()["name"].get<std::string>();
    }
    static bool Playing(const json& state) {
        const json moves = state.value("moves", json());
        return state["scene"] == "Game" && moves.is_number() && moves.get<int>() >= 0;
    }

    // Plays the curated deal's recorded solution (moves like "1h", "6a", "a7") with drags,
    // `count` moves of it from move `from` on; false when a move names no card.
    bool PlaySolution(std::size_t from, std::size_t count, const std::string& waitAfterEach = "wait 0.4") {
        const std::vector<std::string> moves = Solution(State()["deal"].get<std::string>());
        for (std::size_t i = from; i < moves.size() && i < from + count; ++i) {
            const json state = State();
            if (state["won"] == true) return true;
            const std::optional<std::string> command = Drag(state, moves[i]);
            if (!command) {
                ADD_FAILURE() << "move " << i << " (" << moves[i] << ") of the solution names no card: " << state.dump();
                return false;
            }
            Do(*command);
            Do(waitAfterEach);
        }
        return true;
    }
    static std::vector<std::string> Solution(const std::string& deal) {
        std::ifstream in(std::filesystem::path(FREECELL_SOURCE_CONTENT_DIR) / "solutions" / (deal + ".txt"));
        std::vector<std::string> moves;
        for (std::string move; in >> move;) moves.push_back(move);
        return moves;
    }
    static std::optional<std::string> Drag(const json& state, const std::string& move) {
        const char from = move[0], to = move[1];
        const json& pile = from >= 'a' ? state["freecells"][from - 'a'] : state["columns"][from - '1'];
        const std::string card = pile.is_string() ? pile.get<std::string>() : pile.empty() ? "" : pile.back().get<std::string>();
        if (card.empty()) return std::nullopt;
        std::string target;
        if (to == 'h') {
            const std::string suit = card.substr(card.find(' ') + 1);
            const json& homes = state["foundations"];
            for (std::size_t i = 0; i < homes.size() && target.empty(); ++i)
                if (!homes[i].empty() && homes[i].back().get<std::string>().ends_with(suit)) target = "home" + std::to_string(i + 1);
            for (std::size_t i = 0; i < homes.size() && target.empty(); ++i)
                if (homes[i].empty()) target = "home" + std::to_string(i + 1);
        } else if (to >= 'a') {
            target = "cell" + std::to_string(to - 'a' + 1);
        } else {
            target = "col" + std::to_string(to - '1' + 1);
        }
        return "dragcard " + card + " " + target;
    }

    void Send(const std::string& command) { _process.Send(command); }
    void Kill() { _process.Signal(SIGKILL); }
    // Ends its input (it quits as the app does) and tells how it ended.
    std::string Finish() { return _process.Finish(kAnswerSeconds); }

private:
    DriverProcess _process;
};
