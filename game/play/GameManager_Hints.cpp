// The hint search after every move, and when the hint is shown: on the button, or by itself
// after the player has been idle.
#include "engine/core/Node.h"
#include "engine/tween/TweenRegistry.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/rules/HintSearch.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

void GameManager::ResetHint() {
    _hint.reset();
    _hintCard = nullptr;
    _hintTarget = nullptr;
    _hintTargetPosition = {0, 0};
    _hintTargetType_Foundation = nullptr;
    _hintTargetType_GameCard = nullptr;
    _hintTargetType_EmptyColumn = nullptr;
    _hintTargetType_Freecell = nullptr;
}

// The model's hint, and what shows it: the card, the target and where a copy flies to.
void GameManager::SetHintCard() {
    if (_isGameOver) return;
    ResetHint();
    _hint = rules::FindHint(_table);
    CheckWinnability();
    if (!_hint && _winnability == WinnabilityCheck::Verdict::Winnable) _hint = _solverMove;
    if (!_hint) return;
    const rules::Place to = _hint->to;
    _hintCard = CardAt(_hint->from, static_cast<int>(_table.Pile(_hint->from).size()) - _hint->count);
    // A copy flies onto a column's last card; to the slot itself anywhere else.
    const bool ontoCard = to.kind == rules::PlaceKind::Column && !_table.Pile(to).empty();
    _hintTarget = ontoCard ? LandingNode(to) : SlotNode(to);
    _hintTargetPosition = ontoCard ? LandingPosition(to) : SlotNode(to)->Position();
    switch (to.kind) {
        case rules::PlaceKind::Foundation: _hintTargetType_Foundation = foundationSlots.at(to.index); break;
        case rules::PlaceKind::Freecell: _hintTargetType_Freecell = freecellSlots.at(to.index); break;
        case rules::PlaceKind::Column:
            if (_table.Pile(to).empty())
                _hintTargetType_EmptyColumn = cardSlots.at(to.index);
            else
                _hintTargetType_GameCard = CardAt(to, static_cast<int>(_table.Pile(to).size()) - 1);
            break;
    }
}

// Runs on scaled time, so a pausing popup holds it back.
void GameManager::AutoHintSetup() {
    CancelInvoke(INVOKE_ANIMATE_HINT_MOVES);
    if (GDManager::Instance()->autoHintEnabled && !_isGameOver)
        InvokeRepeating(INVOKE_ANIMATE_HINT_MOVES, CARD_AUTO_HINT_DELAY, CARD_AUTO_HINT_DELAY);
}

bool GameManager::HintCanShow() const {
    return !_isGameOver && _hintCard && !engine::TweenRegistry::Current().IsTweening(HINTS_ANIMATIONS_ID);
}

// The button and the H key: a request while a hint shows (the button is disabled then) costs
// nothing.
void GameManager::OnButtonPressed_Hint() {
    // Asked before the solver's verdict: its move may be the only hint there is.
    FinishWinnabilityCheck();
    if (!HintCanShow()) return;
    UpdateScore(_scoreManager ? _scoreManager->hint : 0, true);
    AnimateHintMoves();
}
