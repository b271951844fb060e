// The table model and the cards that show it: where a card lies, what the rules answer, and
// the refresh after every move.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/play/GameManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {
// A card's index in `_cardOf`: suits follow one another in blocks, ranks count from 1. With 13
// cards to a suit, suit 2 and rank 5 give 2 * 13 + 5 - 1 = 30.
int CodeOf(rules::TableCard card) {
    return static_cast<int>(card.suit) * GameManager::CARDS_PER_SUIT + card.Rank() - 1;
}
}  // namespace

// Has to run again whenever `_cardsList` changes, as CardAt finds cards through this index alone.
// The entry of a card that is not dealt stays null.
void GameManager::IndexCards() {
    _cardOf.fill(nullptr);
    for (GameCard* card : _cardsList) {
        const int code = CodeOf(rules::TableCard::Of(*card->Card()));
        if (code >= 0 && code < CARDS_IN_DECK) _cardOf[code] = card;
    }
}

// Answers from the model, not from the node tree: a card held in the air is still where its last
// completed move left it.
std::optional<rules::Location> GameManager::LocationOf(const GameCard* card) const {
    if (!card || !card->Card()) return std::nullopt;
    return _table.Find(rules::TableCard::Of(*card->Card()));
}

// Index -1, the "last card" of an empty pile, gives null too: the landing methods below rely on
// it.
GameCard* GameManager::CardAt(rules::Place place, int index) const {
    const rules::PileCards& pile = _table.Pile(place);
    if (index < 0 || index >= static_cast<int>(pile.size())) return nullptr;
    return _cardOf[CodeOf(pile[index])];
}

// `at` throws on an index outside the slots. Columns leave the switch for the last return.
engine::Node* GameManager::SlotNode(rules::Place place) const {
    switch (place.kind) {
        case rules::PlaceKind::Freecell: return freecellSlots.at(place.index)->GetNode();
        case rules::PlaceKind::Foundation: return foundationSlots.at(place.index)->GetNode();
        case rules::PlaceKind::Column: break;
    }
    return cardSlots.at(place.index)->GetNode();
}

// What the next card of the pile will hang from: the top card, or the slot itself when the pile is
// empty.
engine::Node* GameManager::LandingNode(rules::Place place) const {
    const int size = static_cast<int>(_table.Pile(place).size());
    GameCard* last = CardAt(place, size - 1);
    return last ? last->GetNode() : SlotNode(place);
}

// On a column the next card lands at the place its last card gives for a drop. In a free cell or a
// foundation it lands squarely on the last card.
engine::Vec2 GameManager::LandingPosition(rules::Place place) const {
    const int size = static_cast<int>(_table.Pile(place).size());
    GameCard* last = CardAt(place, size - 1);
    if (!last) return SlotNode(place)->Position();
    return place.kind == rules::PlaceKind::Column ? last->GetDroppingPosition() : last->GetNode()->Position();
}

// Works in two steps: first it plans a parent and an offset for every card from the model, then it
// moves the nodes until the tree agrees. The index and `_table` must be set before the planning,
// which reads both through CardAt and SlotNode.
void GameManager::SetTable(const rules::Table& table) {
    IndexCards();
    engine::Node* offTable = GetNode()->Find("OffTable");
    if (!offTable) {
        offTable = GetNode()->CreateChild("OffTable");
        offTable->SetActive(false);
    }
    _table = table;
    // Where every card goes: the node it lies on, and its offset there.
    std::array<std::pair<engine::Node*, float>, CARDS_IN_DECK> wanted{};
    // A card that no pile names keeps this default and ends up under the inactive node.
    wanted.fill({offTable, 0.0f});
    // Cards hang in a chain, each from the one below it in the pile, so moving a card's node takes
    // along those lying on it.
    auto plan = [&](rules::Place place) {
        const float distance = place.kind == rules::PlaceKind::Column ? cardSlots[place.index]->CardsDistance() : 0;
        engine::Node* parent = SlotNode(place);
        const rules::PileCards& pile = _table.Pile(place);
        for (std::size_t i = 0; i < pile.size(); ++i) {
            GameCard* card = CardAt(place, static_cast<int>(i));
            if (!card) {
                engine::Log::Error("[GameManager Error!] a position names a card that is not dealt: " +
                                   ::Card(pile[i].value, pile[i].suit).ToString());
                continue;
            }
            // Offsets are relative to the parent: in a column of three cards they are 0, -d and
            // -d, which puts the third 2d below the slot.
            wanted[CodeOf(pile[i])] = {parent, i == 0 ? 0.0f : -distance};
            // Column cards are judged by the refresh below.
            if (place.kind != rules::PlaceKind::Column) card->SetCardEnabled(place.kind == rules::PlaceKind::Freecell);
            parent = card->GetNode();
        }
    };
    for (int i = 0; i < rules::COLUMNS; ++i) plan(rules::Place::Column(i));
    for (int i = 0; i < rules::FREECELLS; ++i) plan(rules::Place::Freecell(i));
    for (int i = 0; i < rules::FOUNDATIONS; ++i) plan(rules::Place::Foundation(i));
    // A card goes on no card that still lies on it: that one waits off the table for the
    // next round. Cards already in place stay, which keeps a small change cheap.
    for (bool moved = true; moved;) {
        // Another round follows as long as one card moved, since a card sent off the table may
        // have had its turn already.
        moved = false;
        for (GameCard* card : _cardsList) {
            const auto& [parent, offset] = wanted[CodeOf(rules::TableCard::Of(*card->Card()))];
            engine::Node* node = card->GetNode();
            if (node->Parent() == parent) continue;
            // Without this a node would become its own ancestor. If A lies on B and B must go on
            // A, A leaves first, B is hung from it, and A finds its own place on its next turn.
            if (parent->IsChildOf(node)) parent->SetParent(offTable, false);
            node->SetParent(parent, false);
            node->SetLocalPosition({0, offset});
            moved = true;
        }
    }
    // Comes after the moves, because it stores each card's present parent as its `startParent`.
    UpdateAllCards();
    SetHintCard();
}

// The card moves with all that lies on it: index 4 in a pile of 7 makes a move of 3 cards. A card
// that is not on the table is refused.
bool GameManager::AcceptsMove(const GameCard* card, rules::Place to) const {
    const std::optional<rules::Location> from = LocationOf(card);
    if (!from) return false;
    const int count = static_cast<int>(_table.Pile(from->place).size()) - from->index;
    const bool lifted = card->GetNode()->Parent() == movingCardsParent;
    return rules::Accepts(_table, {from->place, to, count}, lifted);
}

// Null for a card in a free cell, on a foundation or off the table.
SlotCard* GameManager::GetCardsSlot(const GameCard* card) const {
    const std::optional<rules::Location> at = LocationOf(card);
    return at && at->place.kind == rules::PlaceKind::Column ? cardSlots.at(at->place.index) : nullptr;
}

int GameManager::GetNumberOfOrderedParents(const GameCard* card) const {
    const std::optional<rules::Location> at = LocationOf(card);
    if (!at || at->place.kind != rules::PlaceKind::Column) return 0;
    return rules::OrderedLinks(_table.Pile(at->place), at->index);
}

// A column is enabled from its first movable card to its end: with 7 cards and `first` at 4, cards
// 0 to 3 are disabled and 4 to 6 enabled. The loop after it covers the cards outside the columns
// too.
void GameManager::UpdateAllCards() {
    for (int c = 0; c < rules::COLUMNS; ++c) {
        const int first = rules::FirstMovable(_table, c);
        for (int i = 0; i < static_cast<int>(_table.columns[c].size()); ++i)
            if (GameCard* card = CardAt(rules::Place::Column(c), i)) card->EnableCard(i >= first);
    }
    for (GameCard* card : _cardsList) card->startParent = card->GetNode()->Parent();
}
