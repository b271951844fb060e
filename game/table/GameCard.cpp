/*
 * Answers where a card lies and what may be put on it, and keeps its tint and face up to date. The
 * display relations are read from the node tree at each call, while the rules are passed on to the
 * table given in Bind; without a table they answer 0 or false. Tint and face need the image that
 * Awake looks up.
 */
#include "game/table/GameCard.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GDManager.h"
#include "game/app/Theme_Card.h"
#include "game/table/CardTable.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

void GameCard::Awake() { _image = GetComponent<engine::Image>(); }

void GameCard::Bind(const CardTable* table, engine::Node* movingLayer, engine::Color disabledColor) {
    _cardTable = table;
    _movingLayer = movingLayer;
    _disabledColor = disabledColor;
}

bool GameCard::IsLastInPile() const { return GetChildCard() == nullptr; }

GameCard* GameCard::GetChildCard() const { return Pile::FirstCardOn(GetNode()); }

bool GameCard::IsFreecellCard() const { return GetNode()->GetComponentInParent<SlotFreecell>() != nullptr; }
bool GameCard::IsColumnCard() const { return GetNode()->GetComponentInParent<SlotCard>() != nullptr; }
bool GameCard::IsFoundationCard() const { return GetNode()->GetComponentInParent<SlotFoundation>() != nullptr; }
bool GameCard::IsInFlight() const { return _movingLayer && GetNode()->IsChildOf(_movingLayer); }

int GameCard::GetNumberOfOrderedParents() const {
    return _cardTable ? _cardTable->GetNumberOfOrderedParents(this) : 0;
}

// Only a column pile takes cards: a free cell holds one, and foundations have their own check.
bool GameCard::CanCardBeDroppedHere(const GameCard* g) const {
    if (!_cardTable) return false;
    // A card the table cannot locate takes nothing. The question is put for the whole column, so
    // the answer does not depend on this being its last card.
    const std::optional<rules::Location> at = _cardTable->LocationOf(this);
    return at && at->place.kind == rules::PlaceKind::Column && _cardTable->AcceptsMove(g, at->place);
}

void GameCard::EnableCard(bool enable) {
    _cardEnabled = enable;
    // Stopped before the tint is compared below: if the card still wears the wanted tint, the
    // early return would otherwise leave the old fade running towards the other one.
    if (_tintFade) _tintFade->Kill();
    if (!_image) return;
    const engine::Color to = enable ? engine::Color::White() : _disabledColor;
    // A fade to the tint the card already wears would show nothing; the refresh after every
    // move would otherwise start one for every card on the table.
    if (_image->color() == to) return;
    _tintFade = engine::DOColor(_image, to, CARD_FADING_DURATION);
}

// Call SetCard first, as the face is chosen by the card's sprite index. The node is renamed even
// when there is no theme or image.
void GameCard::UpdateLook() {
    GetNode()->SetName(ToString());
    auto theme = Theme_Card::GetSelected(GDManager::Instance()->selectedTheme_Cards);
    if (!theme || !_image) return;
    _image->SetSprite(theme->CardFace(_card->spriteIndex));
}

std::string GameCard::ToString() const { return _card ? _card->ToString() : std::string(); }
