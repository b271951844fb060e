// The game in progress survives the app: written after every move, every second of play and
// when the app leaves, resumed when the game screen next starts without a deal of its own.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/KeptFiles.h"
#include "game/app/GDManager.h"
#include "game/play/GameInProgress.h"
#include "game/play/GameManager.h"

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // a game of thousands of moves is far smaller

}  // namespace

void GameManager::SaveGameInProgress(std::optional<float> clock) {
    if (_isGameOver || _moves < 0 || _cardsList.empty()) return;
    GDManager* gd = GDManager::Instance();
    GameInProgress game;
    game.deck = gd->currentDeck;
    for (const UndoState& entry : _undoStatesStack)
        if (entry.move) game.moves.push_back(*entry.move);
    game.redoMoves.assign(_redoMoves.rbegin(), _redoMoves.rend());
    // A position put on the table by hand is not one the deal and its moves lead to: there
    // is no game in progress to keep.
    if (game.deck.size() != CARDS_IN_DECK || !(game.Position() == _table)) return;
    game.score = _score;
    game.moveCounter = _moves;
    game.time = clock.value_or(_time);
    game.lastPenaltyTime = _lastTimeScoreDecreased;
    game.isWinningDeal = isWinningDeal;
    game.isRestartedGame = gd->isRestartedGame;
    game.dealIndex = gd->lastWinningDealIndex;
    game.dealNumber = gd->dealNumber;
    game.curatedDeal = gd->curatedDealIndex.has_value();
    // A failure is said; the next move or second tries again.
    engine::KeptFiles::Write(GameInProgress::Path(), game.Serialize());
    _lastSavedTime = game.time;
}

void GameManager::KeepGameAsItStands() {
    // The label keeps its last tick until the next one; the file has the clock as it stands.
    SaveGameInProgress(IsInvoking(INVOKE_UPDATE_TIME) ? engine::Time::time() - _startTime : _time);
}

void GameManager::ForgetGameInProgress() { engine::KeptFiles::Remove(GameInProgress::Path()); }

bool GameManager::TryResumeGameInProgress() {
    const std::filesystem::path file = GameInProgress::Path();
    const engine::KeptFiles::Contents contents = engine::KeptFiles::Read(file, kMaxFileBytes);
    if (contents.outcome != engine::KeptFiles::Contents::Outcome::Read) return false;  // a new deal is dealt
    std::string fault;
    std::optional<GameInProgress> game = GameInProgress::Parse(
        std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()), fault);
    if (!game) {
        engine::KeptFiles::Refuse(file, fault);
        return false;
    }
    GDManager* gd = GDManager::Instance();
    gd->currentDeck = game->deck;
    gd->lastWinningDealIndex = game->dealIndex;
    gd->isRestartedGame = game->isRestartedGame;
    gd->dealNumber = game->dealNumber;
    gd->curatedDealIndex = game->curatedDeal ? std::optional(game->dealIndex) : std::nullopt;
    isWinningDeal = game->isWinningDeal;
    // The counters show the game's own from the deal's first frame, not a fresh game's that
    // then jumps; the move counter stays below zero until the cards land, so nothing is saved
    // from the half-dealt table.
    _score = game->score;
    _time = game->time;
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
    _redoMoves.assign(game.redoMoves.rbegin(), game.redoMoves.rend());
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
