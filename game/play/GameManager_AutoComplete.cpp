// Auto-complete: offered once no column has a card lying on a lower one; then the cards go
// home one at a time, lowest first, each landing sending the next.
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"

namespace {
constexpr float kButtonScaleDuration = 0.25f;
constexpr float kFastAutoCompleteMoveDuration = 0.015f;
}  // namespace

// Suits and colours do not matter, and equal values may lie on each other: the lowest card
// left is then always free to go home. The free cells never block.
bool GameManager::IsAutoCompletePossible() const {
    if (_isGameOver) return false;
    for (const SlotCard* slot : cardSlots)
        for (const GameCard* c = slot->GetFirstCard(); c; c = c->GetChildCard())
            if (const GameCard* on = c->GetChildCard(); on && c->Card()->value < on->Card()->value) return false;
    return true;
}

void GameManager::CheckForAutoComplete() { ShowHideAutoCompleteButton(IsAutoCompletePossible()); }

void GameManager::ShowHideAutoCompleteButton(bool isShowing) {
    if (!autoCompleteButton) return;
    engine::Node* node = autoCompleteButton->GetNode();
    engine::TweenRegistry::Current().Complete(static_cast<const void*>(node));
    const bool flag = isShowing && GDManager::Instance()->autoCompleteEnabled;
    SetButtonInteractable(autoCompleteButton, flag);
    if (flag) {
        if (node->ActiveSelf()) return;
        node->SetLocalScale({0, 0});
        node->SetActive(true);
        engine::DOScale(node, 1, kButtonScaleDuration)->SetEase(engine::Ease::OutBack);
    } else {
        if (!node->ActiveSelf()) return;
        engine::DOScale(node, 0, kButtonScaleDuration)->SetEase(engine::Ease::InBack)->OnComplete([node] {
            node->SetActive(false);
        });
    }
}

void GameManager::OnButtonPressed_AutoComplete() {
    // Unlocking touches after a move makes every button pressable, this one too while it
    // shrinks away: a press on a table that cannot be finished is refused.
    if (!IsAutoCompletePossible()) return;
    _isGameOver = true;
    ResetHint();
    _undoStatesStack = {};
    EnableTouches(false, true);
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    ShowHideAutoCompleteButton(false);
    AnimateAutoComplete();
}

void GameManager::AnimateAutoComplete() {
    std::vector<GameCard*> cards = GetAllColumnCards();
    const std::vector<GameCard*> freecellCards = GetAllFreecellCards();
    cards.insert(cards.end(), freecellCards.begin(), freecellCards.end());
    std::ranges::stable_sort(cards, {}, [](const GameCard* c) { return c->Card()->value; });

    const float moveDuration = testFastDeal ? kFastAutoCompleteMoveDuration : CARD_AUTO_COMPLETE_MOVE_DUR;
    for (GameCard* card : cards) {
        if (SlotFoundation* foundation = CanSendCardTo_Foundation(card)) {
            foundation->DropCardHere(card, true, moveDuration, true);
            return;
        }
    }
    engine::Log::Error("[GameManager Error!] auto-complete found no card that can go to a foundation");
}
