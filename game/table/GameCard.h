#pragma once
// One card on the table. A pile is a chain of nodes: the first card of a pile is a child of
// its slot and every further card is the first child of the card beneath it, so the display
// tree is the whole state of the game and every rule reads it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/cards/Card.h"

namespace engine { class Image; class Node; }
class GameManager;

class GameCard : public engine::Component {
public:
    static constexpr float CARD_FADING_DURATION = 0.15f;

    // The card shown; set once when dealt. It belongs to the current deck.
    ::Card* Card() const { return _card; }
    void SetCard(::Card* card) { _card = card; }
    bool CardEnabled() const { return _cardEnabled; }
    void SetCardEnabled(bool enabled) { _cardEnabled = enabled; }  // without the tint fade

    engine::Node* startParent = nullptr;
    bool isBusy = false;
    engine::Event<GameCard*> OnCardClicked;
    engine::Event<GameCard*> OnDroppedToCard;

    // ---- relations, read from the tree at the moment of the call ----
    bool IsLastInPile() const;
    bool HasChildGameCards() const { return !IsLastInPile(); }
    GameCard* GetChildCard() const;
    GameCard* GetParentCard() const;
    GameCard* GetLastCardInPile();
    int RunLength() const;  // this card and every card lying on it
    bool CanBeParentToCard(const GameCard* g) const;
    bool CanBeChildToCard(const GameCard* g) const;
    bool CanBeChildOfFoundationCard(const GameCard* g) const;
    bool CanBeParent(int numOfMovableCards) const;
    bool IsFreecellCard() const;
    bool IsColumnCard() const;
    bool IsFoundationCard() const;
    int GetNumberOfOrderedParents() const;
    bool CanCardBeDroppedHere(const GameCard* g) const;

    void EnableCard(bool enable);
    void UpdateLook();
    std::string ToString() const;

    engine::Image* image() const { return _image; }

protected:
    void Awake() override;

private:
    ::Card* _card = nullptr;
    bool _cardEnabled = false;
    GameManager* _gameManager = nullptr;
    engine::Image* _image = nullptr;
    engine::Vec2 _startPosition;
    engine::TweenPtr _tintFade;
};
