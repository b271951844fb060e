// The three kinds of slot share the pile walk; their acceptance rules differ.
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {
GameManager* FindGameManager() { return engine::Engine::Current().Scenes().FindObjectOfType<GameManager>(true); }
}  // namespace

// ---- column ----

void SlotCard::Start() { _gameManager = FindGameManager(); }

bool SlotCard::IsEmpty() const { return GetFirstCard() == nullptr; }
GameCard* SlotCard::GetFirstCard() const { return Pile::FirstCardOn(GetNode()); }
GameCard* SlotCard::GetLastCard() const { return IsEmpty() ? nullptr : Pile::LastCardOn(GetNode()); }
int SlotCard::CardCount() const { return Pile::CountCardsOn(GetNode()); }

bool SlotCard::CanCardBeDroppedHere(const GameCard* g) const {
    GameManager* gm = _gameManager ? _gameManager : FindGameManager();
    return IsEmpty() && gm && gm->GetNumberOfMovableCards(true) >= g->RunLength();
}

// ---- free cell ----

void SlotFreecell::Start() { _gameManager = FindGameManager(); }

bool SlotFreecell::IsEmpty() const { return GetCard() == nullptr; }
GameCard* SlotFreecell::GetCard() const { return Pile::FirstCardOn(GetNode()); }

bool SlotFreecell::CanCardBeDroppedHere(const GameCard* g) const { return g->IsLastInPile() && IsEmpty(); }

// ---- foundation ----

void SlotFoundation::Start() { _gameManager = FindGameManager(); }

bool SlotFoundation::IsEmpty() const { return Pile::FirstCardOn(GetNode()) == nullptr; }
GameCard* SlotFoundation::GetLastCard() const { return IsEmpty() ? nullptr : Pile::LastCardOn(GetNode()); }
int SlotFoundation::CardCount() const { return Pile::CountCardsOn(GetNode()); }

bool SlotFoundation::CanCardBeDroppedHere(const GameCard* g) {
    if (!g->IsLastInPile()) return false;
    _dropToParent = nullptr;
    GameCard* last = GetLastCard();
    if (!last) {
        if (g->Card()->value == Card::Value::_A) _dropToParent = GetNode();
    } else if (g->CanBeChildOfFoundationCard(last)) {
        _dropToParent = last->GetNode();
    }
    return _dropToParent != nullptr;
}
