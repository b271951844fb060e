// Showing the recorded hint: copies of the card (and the cards on it) fly to the target and
// fade, or, for a move into a free cell, every empty free cell flashes. The real cards never
// move, so the table stays playable while a hint shows.
#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GSManager.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotFreecell.h"

namespace {

constexpr float kBorderFadeInDuration = 0.25f;
constexpr float kFadeOutDuration = 0.75f;
constexpr int kFreecellFlashes = 3;

}  // namespace

void GameManager::AnimateHintMoves() {
    if (!HintCanShow()) return;
    // A card in flight would leave its copy behind; try again a full period later.
    if (std::ranges::any_of(_cardsList, [](const GameCard* c) { return c->isBusy; })) {
        AutoHintSetup();
        return;
    }

    AutoHintSetup();
    SetButtonInteractable(hintButton, false);
    if (_hint->to.kind == rules::PlaceKind::Freecell) {
        AnimateFreecellHint();
        return;
    }
    GSManager::Instance()->PlaySFX(sfxCardHint, 1, 1, 0);
    AnimateHintCopies();
}

// A template that builds nothing (logged) leaves an empty frame, so the hint still plays out
// and gives its button back.
engine::CanvasGroup* GameManager::CreateHighlightBorder(engine::Node* parent) {
    engine::Node* border = engine::Instantiate(highlightBorderTemplate, parent);
    if (!border) border = parent->CreateChild("HighlightBorder");
    auto* group = border->GetComponent<engine::CanvasGroup>();
    if (!group) group = border->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    return group;
}

void GameManager::AnimateFreecellHint() {
    std::vector<SlotFreecell*> emptyCells;
    for (SlotFreecell* cell : freecellSlots)
        if (cell->IsEmpty()) emptyCells.push_back(cell);

    for (std::size_t i = 0; i < emptyCells.size(); ++i) {
        engine::CanvasGroup* group = CreateHighlightBorder(emptyCells[i]->GetNode());
        engine::Node* border = group->GetNode();
        const bool lastCell = i + 1 == emptyCells.size();
        auto flash = engine::Sequence::Create();
        flash->Append(engine::DOFade(group, 1, kBorderFadeInDuration))
            ->AppendInterval(CARD_HINT_MOVE_DURATION)
            ->Append(engine::DOFade(group, 0, kFadeOutDuration));
        flash->SetLoops(kFreecellFlashes, engine::LoopType::Restart)
            ->SetId(HINTS_ANIMATIONS_ID)
            ->SetTarget(border)
            ->OnComplete([this, border, lastCell] {
                border->Destroy();
                // The button follows the hint rule again: a move made meanwhile may have
                // left no hint, and auto-complete may have taken the table.
                if (lastCell) SetButtonInteractable(hintButton, _hintCard != nullptr);
            });
    }
}

void GameManager::AnimateHintCopies() {
    std::vector<GameCard*> run;
    for (GameCard* c = _hintCard; c; c = c->GetChildCard()) run.push_back(c);

    for (std::size_t i = 0; i < run.size(); ++i) {
        const GameCard* card = run[i];
        engine::Node* copyNode = engine::Instantiate(cardTemplate, movingCardsParent);
        ScaleLikeTheCards(copyNode);
        copyNode->SetPosition(card->GetNode()->Position());
        auto* copy = copyNode->GetComponent<GameCard>();
        copy->SetCard(*card->Card());
        copy->UpdateLook();
        copy->SetCardEnabled(false);
        engine::CanvasGroup* borderGroup = CreateHighlightBorder(copyNode);

        // The copies keep the fan of their own column below the target.
        engine::Vec2 destination = _hintTargetPosition;
        if (i > 0)
            destination.y += (card->GetNode()->Position().y - run[i - 1]->GetNode()->Position().y) *
                             static_cast<float>(i);

        auto* copyGroup = copyNode->AddComponent<engine::CanvasGroup>();
        copyGroup->blocksRaycasts = false;
        copyGroup->interactable = false;

        engine::TweenPtr flight = engine::DOMove(copyNode, destination, CARD_HINT_MOVE_DURATION);
        flight->SetEase(engine::Ease::InOutSine);
        auto show = engine::Sequence::Create();
        show->Append(engine::DOFade(borderGroup, 1, kBorderFadeInDuration))
            ->Append(flight)
            ->Append(engine::DOFade(copyGroup, 0, kFadeOutDuration));
        show->SetId(HINTS_ANIMATIONS_ID)->SetTarget(copyNode)->OnComplete([this, copyNode] {
            SetButtonInteractable(hintButton, _hintCard != nullptr);
            copyNode->Destroy();
        });
    }
}
