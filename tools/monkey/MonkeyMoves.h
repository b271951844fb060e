#pragma once
// What the monkey does next, drawn at random from what the screen offers: taps and drags
// anywhere, card drags to any target, taps on cards, presses of every button and popup
// button the state lists (so new screens are pressed without teaching the monkey), the back
// key, pause and resume, waits, the hint's move, and the deal's recorded solution, move by
// move, for as long as nothing else has changed the table.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/monkey/DealBook.h"

class MonkeyMoves {
public:
    MonkeyMoves(unsigned seed, const DealBook& book);

    // The commands of the next action on a screen in `state` (each answered on its own).
    std::vector<std::string> Next(const nlohmann::json& state);
    // Told every state seen: a freshly dealt table may be a deal with a recorded solution.
    void Saw(const nlohmann::json& state);
    bool Paused() const { return _paused; }
    // Whether the question that quits the game is open: a tap that lands on its yes (a random
    // one may) ends the game as a player would, and no fault.
    static bool QuitQuestionOpen(const nlohmann::json& state);
    int SolutionMovesPlayed() const { return _solutionMovesPlayed; }

private:
    std::string Pick(const std::vector<std::string>& from);
    int Between(int low, int high);  // both included
    std::string RandomPoint();
    std::vector<std::string> CardNames(const nlohmann::json& state) const;
    std::string RandomTarget(const nlohmann::json& state);
    std::optional<std::vector<std::string>> ButtonPress(const nlohmann::json& state);
    std::optional<std::vector<std::string>> NextSolutionMove(const nlohmann::json& state);

    std::mt19937 _random;
    const DealBook& _book;
    bool _paused = false;
    std::vector<std::string> _solution;
    std::size_t _solutionStep = 0;
    std::map<std::string, std::size_t> _solutionRoad;  // tables the solution passed → the next move
    bool _solutionMovePlayed = false;
    // Some deals are played through to the win (the game-over screens get pressed too),
    // with only pauses and waits between the moves.
    bool _playingToTheWin = false;
    int _solutionMovesPlayed = 0;
};
