// Cards dropped into a slot, and the moves that take a card into one.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/app/GSManager.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {

// The flight into an empty slot, shared by columns and free cells; `landed` is the
// controller's completion of the move.
template <class Slot>
void FlyIntoSlot(Slot* slot, GameManager* gm, GameCard* g, bool animated, void (GameManager::*landed)(Slot*)) {
    GSManager::Instance()->PlaySFX(gm->sfxCardMove);
    gm->EnableTouches(false, false);
    g->isBusy = true;
    g->FlyTo(slot->GetNode()->Position(), GameCard::CARD_CLICK_MOVE_DURATION, engine::Ease::InOutSine, animated,
             [slot, gm, g, landed] {
                 g->GetNode()->SetParent(slot->GetNode(), true);
                 (gm->*landed)(slot);
                 gm->EnableTouches(true, false);
                 g->isBusy = false;
             });
}

}  // namespace

// ---- column ----

void SlotCard::DropCardHere(GameCard* g, bool animated) {
    FlyIntoSlot(this, _gameManager, g, animated, &GameManager::OnCardDroppedTo_EmptyColumn);
}

void SlotCard::OnDrop(engine::PointerEventData& e) {
    GameCard* g = GameCard::Dragged(e);
    if (!g || !_gameManager) return;
    if (CanCardBeDroppedHere(g))
        DropCardHere(g, false);
    else
        _gameManager->ShowInfoMessage(_gameManager->msg_NotEnoughSpots, GameManager::MESSAGE_STAY_DURATION, nullptr);
}

// ---- free cell ----

void SlotFreecell::DropCardHere(GameCard* g, bool animated) {
    FlyIntoSlot(this, _gameManager, g, animated, &GameManager::OnCardDroppedTo_Freecell);
}

void SlotFreecell::OnDrop(engine::PointerEventData& e) {
    GameCard* g = GameCard::Dragged(e);
    if (g && _gameManager && CanCardBeDroppedHere(g)) DropCardHere(g, false);
}

// ---- foundation ----

void SlotFoundation::DropCardHere(GameCard* g, bool animated, float moveDuration, bool isAutoComplete) {
    GameManager* gm = _gameManager;
    // Taken now: a later acceptance check (a hint search during the flight) rewrites it.
    engine::Node* parent = _dropToParent;
    if (!parent) {
        engine::Log::Error("[SlotFoundation Error!] " + g->ToString() + " sent home without an accepting check");
        return;
    }
    GSManager::Instance()->PlaySFX(gm->sfxCardMove);
    if (!isAutoComplete) GSManager::Instance()->PlaySFX(gm->sfxCardMoveFoundation);
    // Foundation cards are never picked up again; the tint stays as it is.
    g->SetCardEnabled(false);
    if (!isAutoComplete) gm->EnableTouches(false, false);
    g->isBusy = true;
    g->FlyTo(parent->Position(), moveDuration, engine::Ease::InOutSine, animated,
             [this, gm, g, parent, isAutoComplete] {
                 g->GetNode()->SetParent(parent, true);
                 g->isBusy = false;
                 if (!isAutoComplete) gm->EnableTouches(true, false);
                 gm->OnCardDroppedTo_Foundation(this);
             });
}

void SlotFoundation::OnDrop(engine::PointerEventData& e) {
    GameCard* g = GameCard::Dragged(e);
    if (g && _gameManager && CanCardBeDroppedHere(g))
        DropCardHere(g, false, GameCard::CARD_CLICK_MOVE_DURATION, false);
}
