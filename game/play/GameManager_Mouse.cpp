// The mouse on the desktop: a double click sends a card home, the right button held on a
// buried card shows it whole, and without tap-to-move one click picks a card up and the next
// puts it down.
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"

namespace {

// The peeked card stands a little proud of the table, as if lifted.
constexpr float kPeekLift = 1.06f;
constexpr float kPeekLiftDuration = 0.08f;

}  // namespace

// Quick taps on one spot are also how a player sends card after card away: what cannot go
// home goes where a tap sends it.
void GameManager::OnCardDoubleClicked(GameCard* gameCard) {
    if (_isGameOver || gameCard->IsInFlight()) return;
    const std::optional<rules::Location> at = LocationOf(gameCard);
    const std::optional<rules::Move> home =
        at && gameCard->IsLastInPile() ? rules::ToFoundation(_table, at->place, 1) : std::nullopt;
    if (home)
        PlayMove(*home, true, GameCard::CARD_CLICK_MOVE_DURATION, false);
    else
        OnCardClicked(gameCard);
}

void GameManager::OnPileClicked(rules::Place place, GameCard* card) {
    if (GDManager::Instance()->tapToMoveEnabled || _isGameOver) return;
    const std::optional<PickedRun> picked = std::exchange(_pickedAtPress, std::nullopt);
    if (picked) {
        // A click on the pile it came from lets it go.
        if (picked->from != place) MovePickedRun(picked->from, picked->count, place);
        return;
    }
    const std::optional<rules::Location> at = card && card->CardEnabled() ? LocationOf(card) : std::nullopt;
    if (at && at->place == place)
        SetKeyedSource(place, static_cast<int>(_table.Pile(place).size()) - at->index);
}

void GameManager::PeekCard(GameCard* gameCard, bool peeking) {
    if (engine::Node* copy = _peekCopy.lock().get(); copy && !copy->IsDestroyed()) copy->Destroy();
    _peekCopy.reset();
    _peekedCard = nullptr;
    if (!peeking || !gameCard || !gameCard->IsColumnCard() || !gameCard->HasChildGameCards() || gameCard->IsInFlight() ||
        !movingCardsParent)
        return;
    // A copy above every card, where the card lies: the table itself is not touched.
    engine::Node* copyNode = engine::Instantiate(cardTemplate, movingCardsParent);
    ScaleLikeTheCards(copyNode);
    copyNode->SetPosition(gameCard->GetNode()->Position());
    auto* copy = copyNode->GetComponent<GameCard>();
    copy->SetCard(*gameCard->Card());
    copy->SetCardEnabled(true);
    copy->UpdateLook();
    copyNode->SetName("PeekedCard");  // not the card's own name: the driver finds cards by it
    auto* group = copyNode->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    engine::DOScale(copyNode, copyNode->LocalScale().x * kPeekLift, kPeekLiftDuration)->SetTarget(copyNode);
    _peekCopy = copyNode->Weak();
    _peekedCard = gameCard;
}
