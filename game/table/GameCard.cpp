#include "game/table/GameCard.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GDManager.h"
#include "game/interface/Theme_Card.h"
#include "game/play/GameManager.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

void GameCard::Awake() {
    _gameManager = engine::Engine::Current().Scenes().FindObjectOfType<GameManager>(true);
    _image = GetComponent<engine::Image>();
}

bool GameCard::IsLastInPile() const { return GetChildCard() == nullptr; }

GameCard* GameCard::GetChildCard() const { return Pile::FirstCardOn(GetNode()); }

GameCard* GameCard::GetParentCard() const {
    engine::Node* parent = GetNode()->Parent();
    return parent ? parent->GetComponent<GameCard>() : nullptr;
}

GameCard* GameCard::GetLastCardInPile() { return Pile::LastCardOn(GetNode()); }

int GameCard::RunLength() const { return 1 + Pile::CountCardsOn(GetNode()); }

bool GameCard::CanBeParentToCard(const GameCard* g) const {
    return g && _card->color != g->_card->color &&
           static_cast<int>(_card->value) == static_cast<int>(g->_card->value) + 1;
}

bool GameCard::CanBeChildToCard(const GameCard* g) const { return g && g->CanBeParentToCard(this); }

bool GameCard::CanBeChildOfFoundationCard(const GameCard* g) const {
    return g && _card->suit == g->_card->suit &&
           static_cast<int>(_card->value) == static_cast<int>(g->_card->value) + 1;
}

bool GameCard::CanBeParent(int numOfMovableCards) const {
    const GameCard* child = GetChildCard();
    return child && child->CardEnabled() && CanBeParentToCard(child) && RunLength() <= numOfMovableCards;
}

bool GameCard::IsFreecellCard() const { return GetNode()->GetComponentInParent<SlotFreecell>() != nullptr; }
bool GameCard::IsColumnCard() const { return GetNode()->GetComponentInParent<SlotCard>() != nullptr; }
bool GameCard::IsFoundationCard() const { return GetNode()->GetComponentInParent<SlotFoundation>() != nullptr; }

int GameCard::GetNumberOfOrderedParents() const {
    int links = 0;
    const GameCard* current = this;
    for (const GameCard* parent = current->GetParentCard(); parent && current->CanBeChildToCard(parent);
         parent = current->GetParentCard()) {
        ++links;
        current = parent;
    }
    return links;
}

bool GameCard::CanCardBeDroppedHere(const GameCard* g) const {
    const GameCard* target = Pile::LastCardOn(GetNode());
    if (!target->CardEnabled() || target->IsFreecellCard()) return false;
    if (g->startParent == target->GetNode()) return false;
    return g->CanBeChildToCard(target);
}

void GameCard::EnableCard(bool enable) {
    _cardEnabled = enable;
    if (_tintFade) _tintFade->Kill();
    if (!_image) return;
    engine::Color to = enable || !_gameManager ? engine::Color::White() : _gameManager->disabledCardColor;
    // A fade to the tint the card already wears would show nothing; the refresh after every
    // move would otherwise start one for every card on the table.
    if (_image->color() == to) return;
    _tintFade = engine::DOColor(_image, to, CARD_FADING_DURATION);
}

void GameCard::UpdateLook() {
    GetNode()->SetName(ToString());
    auto theme = Theme_Card::GetSelected(GDManager::Instance()->selectedTheme_Cards);
    if (!theme || !_image) return;
    int index = _card->spriteIndex;
    if (index >= 0 && index < static_cast<int>(theme->cardSprites.size()))
        _image->SetSprite(theme->cardSprites[index].Load());
}

std::string GameCard::ToString() const { return _card ? _card->ToString() : std::string(); }
