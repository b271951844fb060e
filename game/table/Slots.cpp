// The three kinds of slot: the pile walk of the display, the rules asked of the controller,
// and drops passed on to it.
#include "engine/core/Node.h"
#include "game/table/CardTable.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

// The tests run left to right: an unbound slot or a null card is refused before the controller is
// asked.
bool TableSlot::Accepts(const GameCard* g) const { return _cardTable && g && _cardTable->AcceptsMove(g, _place); }

namespace {
template <class Slot>
void PassOn(Slot& slot, engine::PointerEventData& e) {
    // An event that yields no card raises nothing, so listeners do not receive a null card from
    // here.
    if (GameCard* g = GameCard::Dragged(e)) slot.OnCardDropped.Invoke(g);
}
}  // namespace

// ---- column ----

bool SlotCard::IsEmpty() const { return GetFirstCard() == nullptr; }
GameCard* SlotCard::GetFirstCard() const { return Pile::FirstCardOn(GetNode()); }
GameCard* SlotCard::GetLastCard() const { return IsEmpty() ? nullptr : Pile::LastCardOn(GetNode()); }
int SlotCard::CardCount() const { return Pile::CountCardsOn(GetNode()); }
// An occupied column refuses here, without asking the controller.
bool SlotCard::CanCardBeDroppedHere(const GameCard* g) const { return IsEmpty() && Accepts(g); }
void SlotCard::OnDrop(engine::PointerEventData& e) { PassOn(*this, e); }

// ---- free cell ----

bool SlotFreecell::IsEmpty() const { return GetCard() == nullptr; }
GameCard* SlotFreecell::GetCard() const { return Pile::FirstCardOn(GetNode()); }
// Occupancy is not tested here; whether a filled cell refuses is up to the controller's answer.
bool SlotFreecell::CanCardBeDroppedHere(const GameCard* g) const { return Accepts(g); }
void SlotFreecell::OnDrop(engine::PointerEventData& e) { PassOn(*this, e); }

// ---- foundation ----

bool SlotFoundation::IsEmpty() const { return Pile::FirstCardOn(GetNode()) == nullptr; }
GameCard* SlotFoundation::GetLastCard() const { return IsEmpty() ? nullptr : Pile::LastCardOn(GetNode()); }
int SlotFoundation::CardCount() const { return Pile::CountCardsOn(GetNode()); }

// The card must not be null: it is dereferenced before Accepts tests it.
bool SlotFoundation::CanCardBeDroppedHere(const GameCard* g) {
    if (!g->IsLastInPile()) return false;
    // Cleared before the controller is asked, so that its refusal leaves no node to attach to.
    _dropToParent = nullptr;
    if (!Accepts(g)) return false;
    GameCard* last = GetLastCard();
    // On an empty foundation the card goes under the slot's own node; with Ace to Three in place
    // it goes under the Three, so the pile is a chain of nodes.
    _dropToParent = last ? last->GetNode() : GetNode();
    return true;
}

void SlotFoundation::OnDrop(engine::PointerEventData& e) { PassOn(*this, e); }
