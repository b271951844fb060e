/*
 * Keeps the running totals and the list of latest games, and converts them to and from JSON.
 * Record passes a game to Add for the overall totals and for its difficulty, then appends it to
 * the list. Loading goes the other way through FromJson, where the helpers throw on a bad shape or
 * impossible values, and a single catch turns that into an error text. The helpers that write and
 * read must agree on key names.
 */
#include "game/app/Statistics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/KeptFiles.h"
#include "game/app/Saturating.h"

namespace {

using nlohmann::json;

json TotalsToJson(const Statistics::Totals& t) {
    json out = {{"played", t.played}, {"won", t.won}, {"currentStreak", t.currentStreak},
                {"longestStreak", t.longestStreak}, {"bestScore", t.bestScore}};
    // Written only once there has been a win; TotalsFromJson takes a missing key as no win yet, so
    // the optional survives a save and load.
    if (t.fastestWin) out["fastestWin"] = *t.fastestWin;
    if (t.fewestMoves) out["fewestMoves"] = *t.fewestMoves;
    return out;
}

// Throws json exceptions on a wrong shape; values a game cannot produce are refused too.
Statistics::Totals TotalsFromJson(const json& in) {
    Statistics::Totals t;
    t.played = in.at("played").get<int>();
    t.won = in.at("won").get<int>();
    t.currentStreak = in.at("currentStreak").get<int>();
    t.longestStreak = in.at("longestStreak").get<int>();
    t.bestScore = in.at("bestScore").get<int>();
    if (in.contains("fastestWin")) t.fastestWin = in["fastestWin"].get<float>();
    if (in.contains("fewestMoves")) t.fewestMoves = in["fewestMoves"].get<int>();
    // These relations hold for totals built by Add from zero: current streak <= longest streak <=
    // won <= played. A file with 5 played and 6 won, or a current streak of 3 against a longest of
    // 2, is refused.
    const bool sound = t.played >= t.won && t.won >= 0 && t.currentStreak >= 0 && t.currentStreak <= t.longestStreak &&
                       t.longestStreak <= t.won && t.bestScore >= 0 &&
                       (!t.fastestWin || (std::isfinite(*t.fastestWin) && *t.fastestWin >= 0)) &&
                       (!t.fewestMoves || *t.fewestMoves >= 0);
    if (!sound) throw std::invalid_argument("totals that no games can give");
    return t;
}

json GameToJson(const Statistics::Game& g) {
    return {{"deal", g.deal}, {"difficulty", g.difficulty}, {"won", g.won}, {"score", g.score},
            {"seconds", g.seconds}, {"moves", g.moves}, {"date", g.date}};
}

// Every key is required, so at() throws when one is missing; an empty deal or difficulty is still
// written by GameToJson and accepted here.
Statistics::Game GameFromJson(const json& in) {
    Statistics::Game g;
    g.deal = in.at("deal").get<std::string>();
    g.difficulty = in.at("difficulty").get<std::string>();
    g.won = in.at("won").get<bool>();
    g.score = in.at("score").get<int>();
    g.seconds = in.at("seconds").get<float>();
    g.moves = in.at("moves").get<int>();
    g.date = in.at("date").get<std::string>();
    if (g.score < 0 || g.moves < 0 || !std::isfinite(g.seconds) || g.seconds < 0)
        throw std::invalid_argument("a game that cannot have been played");
    return g;
}

}  // namespace

// From 4 played, 3 won, current streak 2 and longest 3, a win gives 5, 4, 3 and 3, while a loss
// gives 5, 3, 0 and 3.
void Statistics::Add(Totals& t, const Game& game) {
    t.played = SaturatingAdd(t.played, 1);
    // Taken before the test for a win, so a lost game can set the best score, though not the
    // fastest time or fewest moves.
    t.bestScore = std::max(t.bestScore, game.score);
    if (!game.won) {
        t.currentStreak = 0;
        return;
    }
    t.won = SaturatingAdd(t.won, 1);
    t.currentStreak = SaturatingAdd(t.currentStreak, 1);
    t.longestStreak = std::max(t.longestStreak, t.currentStreak);
    // The first win sets the value outright; starting from 0 instead of an empty optional, no
    // later time could beat it.
    t.fastestWin = t.fastestWin ? std::min(*t.fastestWin, game.seconds) : game.seconds;
    t.fewestMoves = t.fewestMoves ? std::min(*t.fewestMoves, game.moves) : game.moves;
}

void Statistics::Record(const Game& game) {
    Add(_overall, game);
    // A game without a difficulty counts in the overall totals alone. For a new difficulty, []
    // first creates zeroed totals.
    if (!game.difficulty.empty()) Add(_byDifficulty[game.difficulty], game);
    // Appended at the back and trimmed from the front, so the 21st game pushes out the oldest.
    _recent.push_back(game);
    while (_recent.size() > RECENT_GAMES) _recent.pop_front();
}

Statistics::Totals Statistics::ForDifficulty(const std::string& difficulty) const {
    // Uses find, as [] would add an empty entry to the map and is not available in a const method.
    const auto found = _byDifficulty.find(difficulty);
    return found == _byDifficulty.end() ? Totals{} : found->second;
}

std::string Statistics::ToJson() const {
    // Declared as an object, and the list below as an array, so that with no games they are
    // written as {} and [] rather than null.
    json byDifficulty = json::object();
    for (const auto& [name, totals] : _byDifficulty) byDifficulty[name] = TotalsToJson(totals);
    json recent = json::array();
    for (const Game& game : _recent) recent.push_back(GameToJson(game));
    return json{{"version", FILE_VERSION}, {"overall", TotalsToJson(_overall)}, {"byDifficulty", byDifficulty},
                {"recent", recent}}
        .dump(2);
}

std::optional<Statistics> Statistics::FromJson(const std::string& text, std::string& error) {
    try {
        // This form of parse throws, so bad JSON, a missing key, a wrong type and impossible
        // totals all end in the catch below, with their message in error.
        const json in = json::parse(text);
        // Checked before the rest is read, so a file of another version is reported as such and
        // not as a missing key.
        if (in.at("version").get<int>() != FILE_VERSION) {
            error = "version " + in["version"].dump() + " is not " + std::to_string(FILE_VERSION);
            return std::nullopt;
        }
        // Filled locally and returned only when everything has been read: one bad game or
        // difficulty rejects the whole text.
        Statistics stats;
        stats._overall = TotalsFromJson(in.at("overall"));
        for (const auto& [name, totals] : in.at("byDifficulty").items()) stats._byDifficulty[name] = TotalsFromJson(totals);
        for (const json& game : in.at("recent")) stats._recent.push_back(GameFromJson(game));
        while (stats._recent.size() > RECENT_GAMES) stats._recent.pop_front();
        return stats;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

Statistics Statistics::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    const engine::KeptFiles::Contents contents = engine::KeptFiles::Read(file, 1 << 20);
    // With no contents read, the record starts empty and Refuse is not called; that is kept for
    // text FromJson rejects.
    if (contents.outcome != engine::KeptFiles::Contents::Outcome::Read) return {};
    std::string error;
    if (auto stats = FromJson(std::string(contents.bytes.begin(), contents.bytes.end()), error)) return std::move(*stats);
    engine::KeptFiles::Refuse(file, error);
    return {};
}

bool Statistics::Save(const std::filesystem::path& folder) const {
    return engine::KeptFiles::Write(folder / FILE_NAME, ToJson());
}
