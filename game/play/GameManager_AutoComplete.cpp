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
#include "game/rules/Rules.h"

namespace {
constexpr float kButtonScaleDuration = 0.25f;
constexpr float kFastAutoCompleteMoveDuration = 0.015f;
}  // namespace

bool GameManager::IsAutoCompletePossible() const { return !_isGameOver && rules::IsAutoCompletePossible(_table); }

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
    _undoStatesStack.clear();
    _redoMoves.clear();
    EnableTouches(false, true);
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    ShowHideAutoCompleteButton(false);
    AnimateAutoComplete();
}

// Suits and colours do not matter, and equal values may lie on each other: the lowest card
// left is then always free to go home. The free cells never block.
void GameManager::AnimateAutoComplete() {
    std::vector<rules::Run> cards;
    for (int c = 0; c < rules::COLUMNS; ++c)
        for (int n = static_cast<int>(_table.columns[c].size()); n > 0; --n) cards.push_back({rules::Place::Column(c), n});
    for (int f = 0; f < rules::FREECELLS; ++f)
        if (!_table.freecells[f].empty()) cards.push_back({rules::Place::Freecell(f), 1});
    auto rank = [this](const rules::Run& r) {
        const rules::PileCards& pile = _table.Pile(r.from);
        return pile[pile.size() - r.count].Rank();
    };
    std::ranges::stable_sort(cards, {}, rank);

    const float moveDuration = testFastDeal ? kFastAutoCompleteMoveDuration : CARD_AUTO_COMPLETE_MOVE_DUR;
    for (const rules::Run& card : cards) {
        if (const std::optional<rules::Move> move = rules::ToFoundation(_table, card.from, card.count)) {
            PlayMove(*move, true, moveDuration, true);
            return;
        }
    }
    engine::Log::Error("[GameManager Error!] auto-complete found no card that can go to a foundation");
}
