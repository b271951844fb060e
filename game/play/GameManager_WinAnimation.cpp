// The win animation: the cards leave the foundations and dance until the main timer ends.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/play/WinAnimation.h"
#include "game/play/WinAnimationFinisher.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotFoundation.h"

// Runs two timers beside the dance. The main one carries WIN_ANIMATION_ID and calls
// OnAnimationComplete at its end; the other lets the player's taps through after a delay, and a
// tap then completes the main one early.
void GameManager::PlayWinAnimation(std::function<void()> OnAnimationComplete) {
    // The finisher is looked up until it is found and then kept, so the click handler is
    // subscribed only once.
    if (!_winAnimationFinisher && touchStealer) {
        _winAnimationFinisher = touchStealer->GetNode()->GetComponent<WinAnimationFinisher>();
        if (_winAnimationFinisher)
            _winAnimationFinisher->OnScreenClicked.Subscribe([this] { WinAnimationFinisher_OnScreenClicked(); });
    }

    std::vector<GameCard*> cards;
    for (SlotFoundation* foundation : foundationSlots)
        for (GameCard* c = Pile::FirstCardOn(foundation->GetNode()); c; c = c->GetChildCard()) cards.push_back(c);
    // Takes the chains apart into siblings, since a child card would be carried along by the card
    // below it. All cards are collected before this, while the chains are still whole.
    for (GameCard* c : cards) c->GetNode()->SetParent(movingCardsParent, true);
    // Kings first, from the last foundation to the first, down to the Aces.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const GameCard* a, const GameCard* b) { return a->Card()->value < b->Card()->value; });
    // The stable sort left equal values in foundation order, and reversing flips both orders: Aces
    // 0 to 3 up to Kings 0 to 3 becomes Kings 3 to 0 down to Aces 3 to 0.
    std::reverse(cards.begin(), cards.end());
    std::vector<engine::Node*> nodes;
    for (GameCard* c : cards) nodes.push_back(c->GetNode());

    GDManager* gd = GDManager::Instance();
    gd->lastWinningAnimationIndex = WinAnimation::ChooseVariant(gd->lastWinningAnimationIndex);
    WinAnimation::Play(gd->lastWinningAnimationIndex, nodes, movingCardsParent);

    auto main = engine::Sequence::Create();
    main->AppendInterval(testInfiniteWinAnimation ? 5000 : WIN_ANIMATION_DEF_DURATION)
        ->SetId(WIN_ANIMATION_ID)
        ->OnComplete(std::move(OnAnimationComplete));
    auto tapTimer = engine::Sequence::Create();
    tapTimer->AppendInterval(WIN_ANIMATION_CLICK_FINISH_DELAY)->OnComplete([this] {
        if (_winAnimationFinisher) _winAnimationFinisher->SetActiveForClicks(true);
    });
    // Neither timer outlives the screen.
    main->SetTarget(GetNode());
    tapTimer->SetTarget(GetNode());
}

// Clicks go off first, so a second tap cannot complete the timer again. The callback is left to
// the timer, which keeps one way out of the animation.
void GameManager::WinAnimationFinisher_OnScreenClicked() {
    if (_winAnimationFinisher) _winAnimationFinisher->SetActiveForClicks(false);
    engine::TweenRegistry::Current().Complete(WIN_ANIMATION_ID);
}
