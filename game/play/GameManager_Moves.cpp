// Moves: where a tapped card goes, a dragged card let go, the flight of a decided move, and
// what every landed move is worth.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/rules/Rules.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

namespace {

// The run of a card as the model holds it; none for a card that is not on the table.
std::optional<rules::Run> RunOf(const GameManager& gm, const GameCard* card) {
    const std::optional<rules::Location> at = gm.LocationOf(card);
    if (!at) return std::nullopt;
    // The run reaches from the card to the end of its pile: in a pile of seven, the card at index
    // 4 heads a run of three.
    return rules::Run{at->place, static_cast<int>(gm.GetTable().Pile(at->place).size()) - at->index};
}

}  // namespace

// The prize is picked by member pointer, so a table without a score manager still plays, with
// every prize worth 0.
int GameManager::Points(int ScoreManager::*value) const { return _scoreManager ? _scoreManager->*value : 0; }

void GameManager::OnCardClicked(GameCard* gameCard) {
    if (gameCard->IsInFlight()) return;
    if (!GDManager::Instance()->tapToMoveEnabled) {
        if (const std::optional<rules::Location> at = LocationOf(gameCard)) OnPileClicked(at->place, gameCard);
        return;
    }
    const auto run = RunOf(*this, gameCard);
    if (!run) return;
    std::optional<rules::Move> move;
    if (gameCard == _hintCard && _hint && rules::Accepts(_table, *_hint)) move = _hint;
    if (!move) move = rules::TapMove(_table, run->from, run->count);
    if (move) PlayMove(*move, true, GameCard::CARD_CLICK_MOVE_DURATION, false);
}

void GameManager::OnCardDropped(GameCard* gameCard, rules::Place to, bool onSlot) {
    const auto run = RunOf(*this, gameCard);
    if (!run) return;
    const rules::Move move{run->from, to, run->count};
    // A column's slot takes cards only while the column is empty; its cards take the rest.
    const bool slotOfAPile = onSlot && to.kind == rules::PlaceKind::Column && !_table.Pile(to).empty();
    if (!slotOfAPile && AcceptsMove(gameCard, to)) {
        PlayMove(move, false, GameCard::CARD_CLICK_MOVE_DURATION, false);
        return;
    }
    // Let go over its own pile it is no move: it goes back without a word.
    if (onSlot && to.kind == rules::PlaceKind::Column && to != run->from)
        ShowInfoMessage(msg_NotEnoughSpots, MESSAGE_STAY_DURATION, nullptr);
}

// Starts the flight of the run's first card and returns at once; true means the flight was
// started, not that it has landed. With seven cards and a count of three, the card at index 4
// flies. Until it lands the model still holds the run in its old pile, and isBusy is what tells
// the hint and layout code to wait. A count below 1 or above the pile's size is refused, and then
// onLanded is not called.
bool GameManager::FlyMove(const rules::Move& move, float duration, engine::Ease ease, bool animated,
                          std::function<void(GameCard*)> onLanded) {
    const int fromSize = static_cast<int>(_table.Pile(move.from).size());
    GameCard* card = move.count >= 1 && move.count <= fromSize ? CardAt(move.from, fromSize - move.count) : nullptr;
    if (!card) {
        engine::Log::Error("[GameManager Error!] a move from a pile without that many cards");
        return false;
    }
    // Looked up before the flight, while the target pile does not yet contain the moved cards.
    engine::Node* parent = LandingNode(move.to);
    card->isBusy = true;
    card->FlyTo(LandingPosition(move.to), duration, ease, animated, [this, card, parent, move, onLanded] {
        card->GetNode()->SetParent(parent, true);
        // The model changes before onLanded runs, since the handlers there ask the table whether
        // the game is finished.
        rules::Apply(_table, move);
        card->isBusy = false;
        onLanded(card);
    });
    return true;
}

void GameManager::PlayMove(const rules::Move& move, bool animated, float duration, bool isAutoComplete) {
    const bool home = move.to.kind == rules::PlaceKind::Foundation;
    GSManager::Instance()->PlaySFX(sfxCardMove);
    if (home && !isAutoComplete) GSManager::Instance()->PlaySFX(sfxCardMoveFoundation);
    // Auto-complete's flights home leave the touch lock alone; every other move takes it here and
    // must give it back, on landing or on refusal.
    const bool locks = !(home && isAutoComplete);
    if (locks) EnableTouches(false, false);
    // Remembered before the flight: after landing, the pile's last card would be one of those just
    // moved. Null means the column was empty, which picks the handler below.
    GameCard* target = move.to.kind == rules::PlaceKind::Column
                           ? CardAt(move.to, static_cast<int>(_table.Pile(move.to).size()) - 1)
                           : nullptr;
    if (home) {
        // Foundation cards are never picked up again; the tint stays as it is.
        if (GameCard* card = CardAt(move.from, static_cast<int>(_table.Pile(move.from).size()) - 1))
            card->SetCardEnabled(false);
    }
    const bool flies = FlyMove(move, duration, engine::Ease::InOutSine, animated, [this, move, target, locks](GameCard*) {
        // Set ahead of the handlers, which are handed only a card or a slot and not the move.
        _landedMove = move;
        switch (move.to.kind) {
            case rules::PlaceKind::Foundation:
                // Touches return before the handler here, and the early return skips the unlock
                // below, so a win handled there is not followed by another unlock.
                if (locks) EnableTouches(true, false);
                OnCardDroppedTo_Foundation(foundationSlots.at(move.to.index));
                return;
            case rules::PlaceKind::Freecell: OnCardDroppedTo_Freecell(freecellSlots.at(move.to.index)); break;
            case rules::PlaceKind::Column:
                if (target)
                    target->OnDroppedToCard.Invoke(target);
                else
                    OnCardDroppedTo_EmptyColumn(cardSlots.at(move.to.index));
                break;
        }
        EnableTouches(true, false);
    });
    if (!flies && locks) EnableTouches(true, false);  // refused and logged: play goes on
}

void GameManager::OnCardDroppedTo_GameCard(GameCard*) {
    // The score goes first, so the end-of-move step already sees this move's points.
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
    // Checked after the last card's points are added, so the popup comes with the full score. The
    // winning move does not go through OnMoveFinished.
    if (IsGameFinished()) {
        ForgetGameInProgress();  // a won game is not resumed
        ShowGameFinishedPopup();
    }
    else
        OnMoveFinished(true);
}
