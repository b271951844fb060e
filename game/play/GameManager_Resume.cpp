// The game in progress survives the app: written after every move, every second of play and
// when the app leaves, resumed when the game screen next starts without a deal of its own.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/GameDataFile.h"
#include "game/play/GameInProgress.h"
#include "game/play/GameManager.h"

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // a game of thousands of moves is far smaller

}  // namespace

void GameManager::SaveGameInProgress() {
    if (_isGameOver || _moves < 0 || _cardsList.empty()) return;
    GDManager* gd = GDManager::Instance();
    GameInProgress game;
    game.deck = gd->currentDeck;
    for (const UndoState& entry : _undoStatesStack)
        if (entry.move) game.moves.push_back(*entry.move);
    // A position put on the table by hand is not one the deal and its moves lead to: there
    // is no game in progress to keep.
    if (game.deck.size() != CARDS_IN_DECK || !(game.Position() == _table)) return;
    game.score = _score;
    game.moveCounter = _moves;
    game.time = _time;
    game.lastPenaltyTime = _lastTimeScoreDecreased;
    game.isWinningDeal = isWinningDeal;
    game.isRestartedGame = gd->isRestartedGame;
    game.dealIndex = gd->lastWinningDealIndex;
    game.dealNumber = gd->dealNumber;
    game.curatedDeal = gd->curatedDealIndex.has_value();
    engine::Files::WriteAtomically(GameInProgress::Path(), game.Serialize());  // a failure is logged
    _lastSavedTime = _time;
}

void GameManager::KeepGameAsItStands() {
    if (IsInvoking(INVOKE_UPDATE_TIME)) _time = engine::Time::time() - _startTime;
    SaveGameInProgress();
}

void GameManager::ForgetGameInProgress() {
    std::error_code error;
    std::filesystem::remove(GameInProgress::Path(), error);
    if (error) engine::Log::Error("[GameManager Error!] cannot remove the finished game: " + error.message());
}

bool GameManager::TryResumeGameInProgress() {
    const std::filesystem::path file = GameInProgress::Path();
    if (!engine::Files::Exists(file)) return false;
    std::string fault = "it cannot be read";
    std::optional<GameInProgress> game;
    if (const auto bytes = engine::Files::ReadAll(file, kMaxFileBytes))
        game = GameInProgress::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), fault);
    if (!game) {
        engine::Log::Error("[GameManager Error!] the game in progress in " + file.string() + " is refused (" + fault +
                           "); it is kept aside and a new deal is dealt");
        GameDataFile::KeepAside(file);
        return false;
    }
    GDManager* gd = GDManager::Instance();
    gd->currentDeck = game->deck;
    gd->lastWinningDealIndex = game->dealIndex;
    gd->isRestartedGame = game->isRestartedGame;
    gd->dealNumber = game->dealNumber;
    gd->curatedDealIndex = game->curatedDeal ? std::optional(game->dealIndex) : std::nullopt;
    isWinningDeal = game->isWinningDeal;
    _resumed = std::move(game);
    StartCoroutine(DealCards());
    return true;
}

// After the deal's flight the cards go where the game had them, and play goes on from there.
void GameManager::ResumeGame() {
    const GameInProgress game = std::move(*_resumed);
    _resumed.reset();
    _undoStatesStack.assign(1, UndoState{});
    for (const rules::Move& move : game.moves) _undoStatesStack.push_back({move});
    _score = game.score;
    _time = game.time;
    _lastTimeScoreDecreased = game.lastPenaltyTime;
    _startTime = engine::Time::time() - game.time;
    _moves = game.moveCounter - 1;  // the end-of-move step below counts one
    SetTable(game.Position());
    InvokeRepeating(INVOKE_UPDATE_TIME, 0, 0.33f);
    OnMoveFinished(false);
    EnableTouches(true, true);
}
