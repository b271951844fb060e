// Taking back moves: every card whose node differs from the previous snapshot flies back.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/app/GSManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/table/GameCard.h"

void GameManager::OnButtonPressed_Cancel() {
    // The bottom snapshot is the dealt position: it cannot be undone.
    if (_undoStatesStack.size() < 2) return;
    _undoStatesStack.pop();
    RefreshLabelsAndButtons();
    UpdateScore(Points(&ScoreManager::cancelMove), false);
    GSManager::Instance()->PlaySFX(sfxCardCancel, 0.1f);
    for (const UndoCardProperty& recorded : _undoStatesStack.top().allCardsProperties) {
        GameCard* card = recorded.gameCard;
        const UndoCardProperty now(card, card->GetNode()->Parent(), card->GetNode()->Position());
        if (recorded.IsSameAs(now)) continue;
        if (card->IsFoundationCard()) UpdateScore(-Points(&ScoreManager::cardSentToFoundation), false);
        ReturnCard(recorded);
    }
}

void GameManager::ReturnCard(const UndoCardProperty& recorded) {
    EnableTouches(false, false);
    GameCard* card = recorded.gameCard;
    engine::Node* parent = recorded.parent;
    card->FlyTo(recorded.position, 0.25f, engine::Ease::InOutSine, true, [this, card, parent] {
        card->GetNode()->SetParent(parent, true);
        // A card back from a foundation still carries the foundation's disabled flag, and the
        // table refresh judges only column cards: in a free cell it has to be freed here.
        if (card->IsFreecellCard()) card->EnableCard(true);
        OnUndoFinished();
    });
}

void GameManager::OnUndoFinished() {
    OnMoveFinished(false);
    EnableTouches(true, false);
}

void GameManager::DebugUndoStates(bool justLast) {
    auto joined = [](const UndoState& state, const char* separator) {
        std::string line;
        for (const UndoCardProperty& p : state.allCardsProperties) line += (line.empty() ? "" : separator) + p.ToString();
        return line;
    };
    if (justLast) {
        if (!_undoStatesStack.empty())
            engine::Log::Info(std::to_string(_undoStatesStack.size()) + " " + joined(_undoStatesStack.top(), " "));
        return;
    }
    std::stack<UndoState> states = _undoStatesStack;
    for (int index = 0; !states.empty(); ++index, states.pop()) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", index);
        engine::Log::Info(std::string(number) + " - " + joined(states.top(), ", "));
    }
}
