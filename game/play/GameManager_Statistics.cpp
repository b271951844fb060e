// What a finished or abandoned game adds to the player's record of games.
#include <cstdio>

#include "engine/platform/Clock.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/cards/NumberedDeal.h"

namespace {

// Every field is padded with zeros to a fixed width, a month of 3 as 03, so the texts sort in time
// order.
std::string LocalDateAndTime() {
    const engine::DateTime::Parts local = engine::Clock::Current().LocalNow().Split();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.year, local.month, local.day, local.hour,
                  local.minute);
    return text;
}

}  // namespace

// A deal number wins over a curated index. With neither, or with an index outside `winningDeals`,
// the name is empty.
std::string GameManager::DealName() const {
    if (const auto number = GDManager::Instance()->dealNumber) return NumberedDeal::Name(*number);
    const std::optional<int> index = GDManager::Instance()->curatedDealIndex;
    if (!index || *index < 0 || *index >= static_cast<int>(winningDeals.size())) return {};
    return winningDeals[*index].name;
}

// Goes by the curated index alone: without one there is no difficulty to give.
std::optional<Difficulty> GameManager::DealDifficulty() const {
    const std::optional<int> index = GDManager::Instance()->curatedDealIndex;
    return index ? CuratedDealDifficulty(*index) : std::nullopt;
}

// Numbered and shuffled deals have no difficulty: they count in the overall totals only.
void GameManager::RecordPlayedGame(bool won) {
    Statistics::Game game;
    game.deal = DealName();
    if (const auto difficulty = DealDifficulty()) game.difficulty = Difficulties::Key(*difficulty);
    game.won = won;
    game.score = _score;
    game.seconds = _time;
    game.moves = _moves;
    game.date = LocalDateAndTime();
    GDManager::Instance()->RecordGame(game);
}

// Counts as a game not won, with the score, time and moves held at this moment, so it has to run
// before they are reset. With no deal in progress nothing is recorded.
void GameManager::RecordAbandonedGame() {
    if (HasDealInProgress()) RecordPlayedGame(false);
}
