// The hint search after every move, and when the hint is shown: on the button, or by itself
// after the player has been idle.
#include <vector>

#include "engine/core/Node.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {

// The cards from this one down to the bottom of its column, itself included.
int DepthInColumn(const GameCard* card) {
    int depth = 1;
    for (const GameCard* c = card->GetParentCard(); c; c = c->GetParentCard()) ++depth;
    return depth;
}

}  // namespace

void GameManager::ResetHint() {
    _hintCard = nullptr;
    _hintTarget = nullptr;
    _hintTargetPosition = {0, 0};
    _hintTargetType_Foundation = nullptr;
    _hintTargetType_GameCard = nullptr;
    _hintTargetType_EmptyColumn = nullptr;
    _hintTargetType_Freecell = nullptr;
}

bool GameManager::DefineHintCardProperties(GameCard* hintCard, engine::Node* targetObj, engine::Vec2 targetPosition) {
    if (_hintCard) return false;
    _hintCard = hintCard;
    _hintTarget = targetObj;
    _hintTargetPosition = targetPosition;
    return true;
}

// Passes in order of worth: a foundation, building on another column, an empty column, and
// only when none of these exists a free cell. Within a pass the first candidate wins, and
// for a candidate only the first accepting slot is tried.
void GameManager::SetHintCard() {
    if (_isGameOver) return;
    ResetHint();

    std::vector<GameCard*> candidates = GetAllColumnCards();
    const std::vector<GameCard*> freecellCards = GetAllFreecellCards();
    candidates.insert(candidates.end(), freecellCards.begin(), freecellCards.end());
    std::erase_if(candidates, [](const GameCard* c) { return !c->CardEnabled(); });

    for (GameCard* card : candidates) {
        if (SlotFoundation* foundation = CanSendCardTo_Foundation(card)) {
            DefineHintCardProperties(card, foundation->GetNode(), foundation->GetNode()->Position());
            _hintTargetType_Foundation = foundation;
            return;
        }
    }

    // Splitting a longer ordered run to join a shorter one only undoes work.
    for (GameCard* card : candidates) {
        SlotCard* column = CanSendCardTo_Column(card);
        if (!column) continue;
        GameCard* last = column->GetLastCard();
        if (last->GetNumberOfOrderedParents() < card->GetNumberOfOrderedParents()) continue;
        DefineHintCardProperties(card, last->GetNode(), last->GetDroppingPosition());
        _hintTargetType_GameCard = last;
        return;
    }

    // A run that already reaches down to its column's bottom gains nothing in an empty column.
    for (GameCard* card : candidates) {
        SlotCard* column = CanSendCardTo_EmptyColumn(card);
        if (!column) continue;
        const bool useful =
            card->IsFreecellCard() || DepthInColumn(card) != card->GetNumberOfOrderedParents() + 1;
        if (!useful) continue;
        DefineHintCardProperties(card, column->GetNode(), column->GetNode()->Position());
        _hintTargetType_EmptyColumn = column;
        return;
    }

    for (GameCard* card : candidates) {
        if (card->IsFreecellCard()) continue;
        if (SlotFreecell* cell = CanSendCardTo_Freecell(card)) {
            DefineHintCardProperties(card, cell->GetNode(), cell->GetNode()->Position());
            _hintTargetType_Freecell = cell;
            return;
        }
    }
}

// Runs on scaled time, so a pausing popup holds it back.
void GameManager::AutoHintSetup() {
    CancelInvoke(INVOKE_ANIMATE_HINT_MOVES);
    if (GDManager::Instance()->autoHintEnabled && !_isGameOver)
        InvokeRepeating(INVOKE_ANIMATE_HINT_MOVES, CARD_AUTO_HINT_DELAY, CARD_AUTO_HINT_DELAY);
}

void GameManager::OnButtonPressed_Hint() {
    UpdateScore(_scoreManager ? _scoreManager->hint : 0, true);
    AnimateHintMoves();
}
