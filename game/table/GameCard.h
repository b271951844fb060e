#pragma once
// One card on the table. It shows where the model puts it: the first card of a pile is a
// child of its slot and every further card the first child of the card beneath it. It
// animates the moves its controller decides and tells the controller what the finger did.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/cards/Card.h"

namespace engine { class Image; class Node; }
class CardTable;

class GameCard : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler,
                 public engine::ISecondaryPressHandler {
public:
    static constexpr float CARD_FADING_DURATION = 0.15f;
    static constexpr float CARD_REVERT_POS_DURATION = 0.25f;  // a refused drag going back
    static constexpr float CARD_CLICK_MOVE_DURATION = 0.25f;  // a card flying to its target

    // The card shown, none before it is dealt. Held by value: the deck it was dealt from may be
    // replaced while this card is still on screen.
    const ::Card* Card() const { return _card ? &*_card : nullptr; }
    void SetCard(const ::Card& card) { _card = card; }
    // The controller that answers for the rules, the layer a carried card hangs on, and the
    // tint of a disabled card.
    void Bind(const CardTable* table, engine::Node* movingLayer, engine::Color disabledColor);
    bool CardEnabled() const { return _cardEnabled; }
    void SetCardEnabled(bool enabled) { _cardEnabled = enabled; }  // without the tint fade

    engine::Node* startParent = nullptr;
    bool isBusy = false;
    engine::Event<GameCard*> OnCardClicked;
    engine::Event<GameCard*> OnLockedCardClicked;  // a click on a card that cannot be picked up
    engine::Event<GameCard*> OnCardDoubleClicked;  // the second tap of a double click, instead of a click
    engine::Event<GameCard*, bool> OnCardPeeked;   // held with the right button: true, let go: false
    engine::Event<GameCard*> OnDroppedToCard;  // a move has landed on this card
    engine::Event<GameCard*, GameCard*> OnCardDroppedOnIt;  // dragged card, this card

    // ---- relations in the display, read at the moment of the call ----
    bool IsLastInPile() const;
    bool HasChildGameCards() const { return !IsLastInPile(); }
    GameCard* GetChildCard() const;
    bool IsFreecellCard() const;
    bool IsColumnCard() const;
    bool IsFoundationCard() const;
    // Carried or flying (it, or a card it lies on): such a card cannot be picked up.
    bool IsInFlight() const;

    // ---- rules, answered by the controller's model ----
    int GetNumberOfOrderedParents() const;
    // Whether g with its run may go on the pile this card belongs to.
    bool CanCardBeDroppedHere(const GameCard* g) const;

    void EnableCard(bool enable);
    void UpdateLook();
    std::string ToString() const;

    // Where a card put on this pile comes to rest, in world coordinates.
    engine::Vec2 GetDroppingPosition() const;
    // Carries this card with its run on the moving layer to a world position, then calls
    // onLanded. Not animated, it lands within this call.
    void FlyTo(engine::Vec2 worldPosition, float duration, engine::Ease ease, bool animated,
               std::function<void()> onLanded);

    // ---- pointer ----
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrop(engine::PointerEventData& e) override;
    void OnSecondaryPress(engine::PointerEventData& e) override;
    void OnSecondaryRelease(engine::PointerEventData& e) override;
    // A finger resting on a buried card that cannot be picked up peeks it, as the right button
    // does; on any other card a long press stays the start of a drag or a slow tap.
    bool TakesLongPress() const override;
    // Where a finger picks the card up: the middle of the part the card on it leaves visible.
    engine::Vec2 TouchPoint() const;
    // The card a pointer event carries, or none when something else is dragged.
    static GameCard* Dragged(const engine::PointerEventData& e);

    engine::Image* image() const { return _image; }

    // Raised when a refused drag starts back and when it is back: touches are held meanwhile.
    engine::Event<bool> OnReturnFlight;

protected:
    void Awake() override;

private:
    // Puts the card (its run comes along) on the moving layer, drawn above the table, where
    // it keeps its world position; a re-spacing still moving it is finished first.
    void LiftToMovingLayer();
    // While the run is carried, the drop must reach what lies beneath it.
    void SetRunCatchesPointer(bool catches);

    std::optional<::Card> _card;
    bool _cardEnabled = false;
    const CardTable* _cardTable = nullptr;
    engine::Node* _movingLayer = nullptr;
    engine::Color _disabledColor = engine::Color::White();
    engine::Image* _image = nullptr;
    engine::Vec2 _startPosition;
    engine::TweenPtr _tintFade;
};
