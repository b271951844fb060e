#pragma once
// The player's record of games: totals overall and per difficulty, winning streaks, bests,
// and the last games. Kept in a file of its own beside the saved data (the saved-data file's
// format is fixed), written atomically after every recorded game.
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class Statistics {
public:
    static constexpr std::size_t RECENT_GAMES = 20;
    static constexpr int FILE_VERSION = 1;
    static constexpr const char* FILE_NAME = "Statistics.json";

    struct Game {
        std::string deal;        // the curated deal's name, "#N" for a numbered deal, or empty
        std::string difficulty;  // empty when the deal has none
        bool won = false;
        int score = 0;
        float seconds = 0;
        int moves = 0;
        std::string date;  // local date and time, "YYYY-MM-DD HH:MM"
    };

    struct Totals {
        int played = 0;
        int won = 0;
        int currentStreak = 0;
        int longestStreak = 0;
        int bestScore = 0;
        std::optional<float> fastestWin;
        std::optional<int> fewestMoves;
        float WinRate() const { return played == 0 ? 0.0f : static_cast<float>(won) / played; }
    };

    // A played game, won or lost (a game abandoned for another one is a lost game).
    void Record(const Game& game);

    const Totals& Overall() const { return _overall; }
    // The totals of one difficulty; all zero when none was played.
    Totals ForDifficulty(const std::string& difficulty) const;
    // Oldest first.
    const std::deque<Game>& RecentGames() const { return _recent; }

    // ---- the file ----
    // The file in `folder`: defaults when it is missing; a damaged one is renamed aside
    // (never deleted) with a log line, and the statistics start again.
    static Statistics Load(const std::filesystem::path& folder);
    // Atomic; false (logged) when the file cannot be written.
    bool Save(const std::filesystem::path& folder) const;
    std::string ToJson() const;
    static std::optional<Statistics> FromJson(const std::string& text, std::string& error);

private:
    static void Add(Totals& totals, const Game& game);

    Totals _overall;
    std::map<std::string, Totals> _byDifficulty;
    std::deque<Game> _recent;
};
