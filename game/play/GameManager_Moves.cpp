// Moves the player makes: where a tapped card goes, and what every landed move is worth.
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

int GameManager::Points(int ScoreManager::*value) const { return _scoreManager ? _scoreManager->*value : 0; }

SlotFoundation* GameManager::CanSendCardTo_Foundation(GameCard* gameCard) {
    for (SlotFoundation* f : foundationSlots)
        if (f->CanCardBeDroppedHere(gameCard)) return f;
    return nullptr;
}

SlotCard* GameManager::CanSendCardTo_Column(GameCard* gameCard) {
    for (SlotCard* slot : cardSlots)
        if (GameCard* last = slot->GetLastCard(); last && last->CanCardBeDroppedHere(gameCard)) return slot;
    return nullptr;
}

SlotCard* GameManager::CanSendCardTo_EmptyColumn(GameCard* gameCard) {
    for (SlotCard* slot : cardSlots)
        if (slot->CanCardBeDroppedHere(gameCard)) return slot;
    return nullptr;
}

SlotFreecell* GameManager::CanSendCardTo_Freecell(GameCard* gameCard) {
    for (SlotFreecell* cell : freecellSlots)
        if (cell->CanCardBeDroppedHere(gameCard)) return cell;
    return nullptr;
}

void GameManager::OnCardClicked(GameCard* gameCard) {
    if (!GDManager::Instance()->tapToMoveEnabled) return;
    constexpr float duration = GameCard::CARD_CLICK_MOVE_DURATION;
    if (gameCard == _hintCard) {
        if (_hintTargetType_Foundation && _hintTargetType_Foundation->CanCardBeDroppedHere(gameCard))
            return _hintTargetType_Foundation->DropCardHere(gameCard, true, duration, false);
        if (_hintTargetType_GameCard && _hintTargetType_GameCard->CanCardBeDroppedHere(gameCard))
            return _hintTargetType_GameCard->DropCardHere(gameCard, true);
        if (_hintTargetType_EmptyColumn && _hintTargetType_EmptyColumn->CanCardBeDroppedHere(gameCard))
            return _hintTargetType_EmptyColumn->DropCardHere(gameCard, true);
        if (_hintTargetType_Freecell && _hintTargetType_Freecell->CanCardBeDroppedHere(gameCard))
            return _hintTargetType_Freecell->DropCardHere(gameCard, true);
    }
    if (SlotFoundation* f = CanSendCardTo_Foundation(gameCard)) return f->DropCardHere(gameCard, true, duration, false);
    if (SlotCard* column = CanSendCardTo_Column(gameCard)) return column->GetLastCard()->DropCardHere(gameCard, true);
    if (SlotCard* empty = CanSendCardTo_EmptyColumn(gameCard)) return empty->DropCardHere(gameCard, true);
    if (SlotFreecell* cell = CanSendCardTo_Freecell(gameCard)) return cell->DropCardHere(gameCard, true);
}

void GameManager::OnCardDroppedTo_GameCard(GameCard*) {
    UpdateScore(Points(&ScoreManager::everyMoveExceptFoundation), false);
    OnMoveFinished(true);
}

void GameManager::OnCardDroppedTo_EmptyColumn(SlotCard*) {
    UpdateScore(Points(&ScoreManager::everyMoveExceptFoundation), false);
    OnMoveFinished(true);
}

void GameManager::OnCardDroppedTo_Freecell(SlotFreecell*) {
    UpdateScore(Points(&ScoreManager::everyMoveExceptFoundation), false);
    OnMoveFinished(true);
}

void GameManager::OnCardDroppedTo_Foundation(SlotFoundation*) {
    UpdateScore(Points(&ScoreManager::cardSentToFoundation), false);
    if (IsGameFinished())
        ShowGameFinishedPopup();
    else
        OnMoveFinished(true);
}
