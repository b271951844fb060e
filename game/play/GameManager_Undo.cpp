// Taking back moves: the last entry's move is played backwards, its cards flying to where the
// model puts them now. Each undone move waits to be redone until a new move is made.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/app/GSManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"

void GameManager::OnButtonPressed_Cancel() {
    // The bottom entry is the dealt position: it cannot be undone.
    if (_undoStatesStack.size() < 2) return;
    // The model takes a move when its cards land: one flight at a time.
    if (std::ranges::any_of(_cardsList, [](const GameCard* c) { return c->isBusy; })) return;
    const std::optional<rules::Move> move = _undoStatesStack.back().move;
    GSManager::Instance()->PlaySFX(sfxCardCancel, 0.1f);
    // The entry and its points go when the cards land, with them: an undo held in the air (a
    // pause menu opened in the same frame, the app in the background) has not happened yet,
    // and the game saved meanwhile is the one on the table.
    auto takeBack = [this, move] {
        _undoStatesStack.pop_back();
        if (move) _redoMoves.push_back(*move);
        RefreshLabelsAndButtons();
        UpdateScore(Points(&ScoreManager::cancelMove), false);
        if (move && move->to.kind == rules::PlaceKind::Foundation)
            UpdateScore(-Points(&ScoreManager::cardSentToFoundation), false);
    };
    if (!move) {  // a position put on the table: nothing moved to make it
        takeBack();
        return;
    }
    EnableTouches(false, false);
    const bool flies = FlyMove(rules::Inverse(*move), 0.25f, engine::Ease::InOutSine, true, [this, takeBack](GameCard* card) {
        takeBack();
        // A card back from a foundation still carries the foundation's disabled flag, and the
        // table refresh judges only column cards: in a free cell it has to be freed here.
        if (card->IsFreecellCard()) card->EnableCard(true);
        OnUndoFinished();
    });
    if (!flies) EnableTouches(true, false);  // refused and logged: play goes on
}

void GameManager::OnButtonPressed_Redo() {
    if (_redoMoves.empty() || _isGameOver) return;
    if (std::ranges::any_of(_cardsList, [](const GameCard* c) { return c->isBusy; })) return;
    const rules::Move move = _redoMoves.back();
    // A position put on the table meanwhile may not allow it: there is nothing to redo then.
    if (!rules::IsMovable(_table, move.from, move.count) || !rules::Accepts(_table, move)) {
        engine::Log::Error("[GameManager Error!] the move to redo is not legal on the table");
        _redoMoves.clear();
        RefreshLabelsAndButtons();
        return;
    }
    // Landing, it is taken and scored as any move, and its entry takes it off the redo list.
    PlayMove(move, true, GameCard::CARD_CLICK_MOVE_DURATION, false);
}

void GameManager::OnUndoFinished() {
    OnMoveFinished(false);
    EnableTouches(true, false);
}

// Each entry as the position it stands for, "[card -> what it lies on]" for every card in
// dealing order; the positions below the top are found by taking the moves back.
void GameManager::DebugUndoStates(bool justLast) {
    auto describe = [this](const rules::Table& table, const char* separator) {
        std::string line;
        for (const GameCard* card : _cardsList) {
            const std::optional<rules::Location> at = table.Find(rules::TableCard::Of(*card->Card()));
            std::string under;
            if (at && at->index > 0) {
                const rules::TableCard below = table.Pile(at->place)[at->index - 1];
                under = ::Card(below.value, below.suit).ToString();
            } else if (at) {
                under = SlotNode(at->place)->Name();
            }
            if (!line.empty()) line += separator;
            line.append("[").append(card->ToString()).append(" -> ").append(under).append("]");
        }
        return line;
    };
    if (justLast) {
        if (!_undoStatesStack.empty())
            engine::Log::Info(std::to_string(_undoStatesStack.size()) + " " + describe(_table, " "));
        return;
    }
    rules::Table position = _table;
    for (std::size_t index = 0; index < _undoStatesStack.size(); ++index) {
        char number[24];
        std::snprintf(number, sizeof number, "%02zu", index);
        engine::Log::Info(std::string(number) + " - " + describe(position, ", "));
        if (const auto& move = _undoStatesStack[_undoStatesStack.size() - 1 - index].move)
            rules::Apply(position, rules::Inverse(*move));
    }
}
