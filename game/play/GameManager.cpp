#include "game/play/GameManager.h"
#include "engine/input/EventSystem.h"
#include "game/cards/NumberedDeal.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Localization.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ModalStack.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/Saturating.h"
#include "game/app/SceneNames.h"
#include "game/app/GSManager.h"
#include "game/interface/PopUp.h"
#include "game/app/Theme_Background.h"
#include "game/app/Theme_Card.h"
#include "game/play/ScoreManager.h"
#include "game/rules/Rules.h"
#include "game/publisher/RatingManager.h"
#include "game/publisher/ZelkManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"

GameManager::GameManager() {
    // Invoke and InvokeRepeating find their callbacks by these names, so the names are registered
    // before anything can be scheduled.
    RegisterMethod(INVOKE_ON_ALL_CARDS_DEALT, [this] { OnAllCardsDealt(); });
    RegisterMethod(INVOKE_UPDATE_TIME, [this] { UpdateTime(); });
    RegisterMethod(INVOKE_ANIMATE_HINT_MOVES, [this] { AnimateHintMoves(); });
}

// The sequence at screen start.
// The scoring settings are looked up at once: the publisher's opening advert may ask for the
// daily gift as soon as the screen is loaded, before it starts.
void GameManager::Awake() { _scoreManager = GetComponent<ScoreManager>(); }

void GameManager::Start() {
    if (auto* events = engine::EventSystem::Current())
    {
        _shortcutSubscription = events->shortcutPressed.Subscribe([this](const std::string& key) { OnShortcut(key); });
        _pointerPressSubscription = events->pointerPressed.Subscribe([this] {
            // What was picked up is let go; a click this press makes may still put it down.
            _pickedAtPress = _keyedSource ? std::optional<PickedRun>({*_keyedSource, KeyedRunLength(*_keyedSource)})
                                          : std::nullopt;
            if (_keyedSource) SetKeyedSource(std::nullopt);
        });
    }
    // The labels the code writes follow the language as the fixed ones do.
    _languageSubscription = engine::Localization::languageChanged().Subscribe([this] { RefreshTopLabels(); });
    _leavingSubscription = GDManager::Instance()->OnApplicationLeaving.Subscribe([this] { KeepGameAsItStands(); });
    PopUp::gameInPlayBelow = [this] { return !IsGameOver(); };
    ApplyDebugSwitches();
    BindTable();
    _columnsNum = static_cast<int>(cardSlots.size());
    _allButtons = gameplayArea ? gameplayArea->GetComponentsInChildren<engine::Button>(true)
                               : std::vector<engine::Button*>{};
    for (engine::Node* panel : {msg_NotEnoughSpots, msg_NoUsefulMoves, msg_Move1ofX, msg_MoveCardsToFreecells,
                                msg_Congratulations})
        if (panel) panel->SetActive(false);
    if (autoCompleteButton) autoCompleteButton->GetNode()->SetActive(false);
    if (bottomPanel) _bottomPanelDefaultHeight = bottomPanel->minHeight();
    UpdateTheme_Background();
    for (SlotCard* slot : cardSlots) slot->SetCardsDistance(cardRowDistance);
    RememberAuthoredSlots();
    FitTableToScreen();
    if (_scoreManager && _scoreManager->enableDailyGiftCounter) SetupDailyGift();

    GDManager* gd = GDManager::Instance();
    if (!gd->isRatingManagerCalled) {
        if (ratingManager) ratingManager->ShowRating();
        gd->isRatingManagerCalled = true;
    }

    isWinningDeal = false;
    if (testCheckWinningDealsErrors) CheckWinningDealsForErrors();
    ChooseDealSource();
    RefreshTopLabels();
    RefreshLabelsAndButtons();
    // Room for the publisher's banner: only from the second run on, never at the very first
    // launch, and only where a plug-in can show one.
    if (ZelkManager::instance && ZelkManager::instance->zelkManager && !ZelkManager::instance->firstOpenEver)
        ResizeBottomPanel(90);
}

void GameManager::ApplyDebugSwitches() {
    // Both conditions are needed for the switches to stand. With testFastDeal on but enableTesting
    // off, for example, the deal runs at its normal speed.
    if (enableTesting && engine::Device::IsDevelopmentBuild()) return;
    enableTesting = testUnshuffledDeck = testDealOrder2 = testReversedUnshuffledDeck = testFastDeal =
        testLoadCustomDeal = testCheckWinningDealsErrors = testInfiniteWinAnimation = false;
}

void GameManager::ChooseDealSource() {
    GDManager* gd = GDManager::Instance();
    if (!gd->tutorialShown && tutorialTemplate) {
        // Set before the popup is opened: if none can be made, the tutorial still counts as seen
        // and the deal goes ahead below.
        gd->tutorialShown = true;
        // Nothing is dealt while the tutorial is open.
        if (PopUp* tutorial = PopUp::ShowPopup(tutorialTemplate)) {
            // A deal asked for at launch (--deal) waits for the tutorial too, and so does a game
            // that a kill interrupted before the tutorial was saved as seen.
            tutorial->OnPopupClosedCallback.Subscribe([this](PopUp*) { DealFromSource(true); });
            return;
        }
    }
    DealFromSource(false);
}

void GameManager::DealFromSource(bool afterTutorial) {
    // A deck is already here after a restart or a numbered deal, and it goes before the saved
    // game. An empty deck means that one is still to be chosen.
    if (!GDManager::Instance()->currentDeck.empty()) {
        StartCoroutine(DealCards());
        return;
    }
    if (TryResumeGameInProgress()) return;
    // The first game after the tutorial is always one of the curated deals.
    if (afterTutorial) {
        LoadWinningDeal();
    } else if (testLoadCustomDeal && testCustomDeal) {
        LoadCustomDeal(testCustomDeal);
    } else if (engine::Random::value() <= WINNING_DEALS_PERCENTAGE) {
        LoadWinningDeal();
    } else {
        CreateRandomDeck();
        StartCoroutine(DealCards());
    }
}

// The point from which the cards fly in: half the parent's height plus half a scaled slot below
// the parent's local position. With a parent 1000 high and slots 200 high at scale 1, y drops by
// 500 + 100 = 600. Without column slots the slot height counts as 0.
engine::Vec2 GameManager::DealOrigin() const {
    engine::Vec2 p = dealingCardsParent->LocalPosition();
    float slotHeight = cardSlots.empty() ? 0 : cardSlots.front()->GetNode()->Size().y * _tableScale;
    p.y -= dealingCardsParent->Size().y / 2 + slotHeight / 2;
    return dealingCardsParent->TransformPoint(p);
}

engine::Routine GameManager::DealCards() {
    co_await engine::EndOfFrame{};
    // The deal is known by now: a new, restarted, resumed or numbered one.
    RefreshTopLabels();
    EnableTouches(false, true);
    const engine::Vec2 origin = DealOrigin();
    GDManager* gd = GDManager::Instance();
    for (const Card& card : gd->currentDeck) {
        engine::Node* node = engine::Instantiate(cardTemplate, dealingCardsParent);
        ScaleLikeTheCards(node);
        node->SetPosition(origin);
        node->SetActive(false);
        auto* gameCard = node->GetComponent<GameCard>();
        gameCard->SetCard(card);
        gameCard->Bind(this, movingCardsParent, disabledCardColor);
        gameCard->UpdateLook();
        gameCard->OnCardClicked.Subscribe([this](GameCard* g) { OnCardClicked(g); });
        gameCard->OnCardDoubleClicked.Subscribe([this](GameCard* g) { OnCardDoubleClicked(g); });
        gameCard->OnLockedCardClicked.Subscribe([this](GameCard* g) {
            if (const std::optional<rules::Location> at = LocationOf(g)) OnPileClicked(at->place, nullptr);
        });
        gameCard->OnCardPeeked.Subscribe([this](GameCard* g, bool peeking) { PeekCard(g, peeking); });
        gameCard->OnDroppedToCard.Subscribe([this](GameCard* g) { OnCardDroppedTo_GameCard(g); });
        gameCard->OnReturnFlight.Subscribe([this](bool flying) { EnableTouches(!flying, false); });
        gameCard->OnCardDroppedOnIt.Subscribe([this](GameCard* dragged, GameCard* target) {
            if (const std::optional<rules::Location> at = LocationOf(target)) OnCardDropped(dragged, at->place, false);
        });
        _cardsList.push_back(gameCard);
    }
    IndexCards();
    _table = rules::Table::Dealt(gd->currentDeck);

    const bool fast = testFastDeal;
    const float duration = fast ? 0.02f : cardDealDuration;
    const float stagger = fast ? 0.001f : cardDealDelay;
    for (int c = 0; c < static_cast<int>(_cardsList.size()); ++c) {
        const int column = c % _columnsNum;
        const int row = c / _columnsNum;
        SlotCard* slot = cardSlots[column];
        GameCard* last = slot->GetLastCard();
        engine::Node* anchor = last ? last->GetNode() : slot->GetNode();
        engine::Vec2 target = dealingCardsParent->InverseTransformPoint(anchor->Position());
        target.y -= row * cardRowDistance * _tableScale;

        engine::Node* node = _cardsList[c]->GetNode();
        node->SetActive(true);
        const float delay = c * stagger;
        auto move = engine::DOLocalMove(node, target, duration);
        move->SetDelay(delay)->SetEase(engine::Ease::OutSine);
        if (c == static_cast<int>(_cardsList.size()) - 1)
            move->OnComplete([this] { Invoke(INVOKE_ON_ALL_CARDS_DEALT, 0); });
        if (c % _columnsNum == 0) {
            engine::AudioClipPtr clip = sfxCardDealing;
            const float pitch = 1 + row * 0.01f;
            engine::DelayedCall(delay, [clip, pitch] { GSManager::Instance()->PlaySFX(clip, 0.75f, pitch); })
                ->SetTarget(this);
        }
    }
}

void GameManager::OnAllCardsDealt() {
    // Dealing order is essential: each card is hung on the card that is last in its column at that
    // moment. With eight columns, card 8 finds card 0 there and becomes its child.
    for (int c = 0; c < static_cast<int>(_cardsList.size()); ++c) {
        SlotCard* slot = cardSlots[c % _columnsNum];
        GameCard* last = slot->GetLastCard();
        _cardsList[c]->GetNode()->SetParent(last ? last->GetNode() : slot->GetNode(), true);
    }
    // A screen resized during the deal has moved the slots since the cards set off.
    SnapCardsToPiles();
    if (_resumed)
        ResumeGame();
    else
        StartGame();
}

void GameManager::StartGame() {
    // OnMoveFinished adds one, so the dealt table counts as move 0. That same call pushes the
    // first undo entry, which has no move because none has landed.
    _moves = -1;
    _startTime = engine::Time::time();
    InvokeRepeating(INVOKE_UPDATE_TIME, 0, 0.33f);
    OnMoveFinished(true);
    EnableTouches(true, true);
}

void GameManager::OnMoveFinished(bool saveUndoState) {
    _moves = SaturatingAdd(_moves, 1);
    SetKeyedSource(std::nullopt);
    const std::optional<rules::Move> landed = std::exchange(_landedMove, std::nullopt);
    if (_isGameOver) {
        UpdateAllCards();
        RefreshLabelsAndButtons();
        AnimateAutoComplete();
        return;
    }
    if (saveUndoState) SaveUndoState(landed);
    UpdateAllCards();
    const bool wasLost = _winnability == WinnabilityCheck::Verdict::Lost;
    SetHintCard();
    RefreshLabelsAndButtons();
    UpdateColumnCardsDistances();
    _tellLoss = !wasLost;
    // With no hint of the passes' own, the solver's move may still be one: wait for its verdict.
    _hintOutcomeWaits = !_hintCard && _winnabilityCheck.Pending();
    if (!_hintOutcomeWaits) ShowHintOutcome();
    engine::TweenRegistry::Current().Complete(HINTS_ANIMATIONS_ID);
    for (engine::Node* panel : {msg_MoveCardsToFreecells, msg_Move1ofX})
        if (panel) engine::TweenRegistry::Current().Complete(static_cast<const void*>(panel));
    CheckForAutoComplete();
    SaveGameInProgress();
}

void GameManager::OnDestroy() {
    PopUp::gameInPlayBelow = nullptr;
    engine::Localization::languageChanged().Unsubscribe(_languageSubscription);
    if (auto* events = engine::EventSystem::Current()) {
        events->shortcutPressed.Unsubscribe(_shortcutSubscription);
        events->pointerPressed.Unsubscribe(_pointerPressSubscription);
    }
    if (GDManager* gd = GDManager::Instance()) gd->OnApplicationLeaving.Unsubscribe(_leavingSubscription);
}

bool GameManager::IsGameFinished() const { return _table.IsWon(); }

void GameManager::RestartGame(bool isNewGame) {
    // An engaged but empty deck asks the next screen to choose a deal, while no deck at all keeps
    // the present one. The in_place form makes the former; a plain empty optional would replay the
    // same deal.
    ReloadWith(isNewGame ? std::optional<std::vector<Card>>(std::in_place) : std::nullopt, std::nullopt);
}

void GameManager::PlayNumberedDeal(std::uint32_t number) {
    // Recorded first, while the shared state still describes the game being left. The flag is then
    // cleared, because a numbered deal is a new game even when the last one was a restart.
    RecordAbandonedGame();
    GDManager::Instance()->isRestartedGame = false;
    ReloadWith(NumberedDeal::Deck(number), number);
}

void GameManager::ReloadWith(std::optional<std::vector<Card>> deck, std::optional<std::uint32_t> number) {
    CancelWinnabilityCheck();
    ForgetGameInProgress();
    GDManager* gd = GDManager::Instance();
    if (deck) {
        gd->currentDeck = std::move(*deck);
        // The deal the next screen picks for an empty deck names itself.
        if (!gd->currentDeck.empty()) {
            gd->dealNumber = number;
            gd->curatedDealIndex.reset();
        }
    }
    gd->RestartCurrentScene(true);
}

void GameManager::LeaveForMainMenu() {
    SaveGameInProgress();
    // The deck is not dealt afresh when the table comes back: the game on disk is resumed, and
    // after a win (nothing on disk) Play deals a new deal.
    GDManager* gd = GDManager::Instance();
    gd->currentDeck.clear();
    gd->ChangeSceneWithFade(SceneNames::Main);
}

void GameManager::SetButtonInteractable(engine::Button* button, bool interactable) {
    if (!button) return;
    button->SetInteractable(interactable);
    if (auto* label = button->GetNode()->GetComponentInChildren<engine::Text>(true))
        label->SetColor(interactable ? button->normalColor : button->disabledColor);
}

void GameManager::RefreshLabelsAndButtons() {
    RefreshValueLabels();
    SetButtonInteractable(cancelButton, _undoStatesStack.size() > 1);
    SetButtonInteractable(redoButton, !_redoMoves.empty());
    SetButtonInteractable(hintButton, _hintCard != nullptr);
}

// Unlocking always enables the buttons again, while locking leaves them alone unless
// disableButtons is set. A card's return flight uses that form, so the buttons do not flicker.
void GameManager::EnableTouches(bool enable, bool disableButtons) {
    if (touchStealer) touchStealer->raycastTarget = !enable;
    // A lock on the modal stack: unlocking takes only this one away, never a popup's, and a
    // popup opened meanwhile still takes touches. The stealer stays touchable (the win
    // animation's finisher listens on it).
    if (enable) {
        _touchLock.Reset();
    } else if (engine::ModalStack* stack = engine::ModalStack::Current(); stack && !_touchLock && touchStealer) {
        _touchLock = stack->Lock(touchStealer->GetNode()->Weak());
    }
    if (!enable && !disableButtons) return;
    for (engine::Button* b : _allButtons) SetButtonInteractable(b, enable);
    // The loop treats all buttons alike; this sets undo and hint back to what the undo stack and
    // the hint allow.
    RefreshLabelsAndButtons();
}

void GameManager::SaveUndoState(std::optional<rules::Move> move) {
    // The undone move played again is its redo; any other move leaves nothing to redo.
    if (move && !_redoMoves.empty() && *move == _redoMoves.back())
        _redoMoves.pop_back();
    else
        _redoMoves.clear();
    _undoStatesStack.push_back({move});
}

// The slots learn where they stand and tell this controller what is dropped on them.
void GameManager::BindTable() {
    auto bind = [this](auto& slots, auto placeOf) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const rules::Place place = placeOf(static_cast<int>(i));
            slots[i]->Bind(this, place);
            slots[i]->OnCardDropped.Subscribe([this, place](GameCard* g) { OnCardDropped(g, place, true); });
            slots[i]->OnClicked.Subscribe([this, place] { OnPileClicked(place, nullptr); });
        }
    };
    bind(cardSlots, rules::Place::Column);
    bind(freecellSlots, rules::Place::Freecell);
    bind(foundationSlots, rules::Place::Foundation);
}

void GameManager::OnThemeChanged_Background(const Theme_Background& theme) {
    // Stored first, because UpdateTheme_Background looks the theme up again by this name.
    GDManager::Instance()->selectedTheme_Background = theme.name;
    UpdateTheme_Background();
}

void GameManager::UpdateTheme_Background() {
    auto theme = Theme_Background::GetSelected(GDManager::Instance()->selectedTheme_Background);
    // When the name matches no theme, the present picture stays.
    if (background && theme) background->SetSprite(theme->sprite.Load());
}

void GameManager::OnThemeChanged_Cards(const Theme_Card& theme) {
    GDManager::Instance()->selectedTheme_Cards = theme.name;
    UpdateTheme_Cards();
}

void GameManager::UpdateTheme_Cards() {
    // Does nothing before the deal, when the list is empty; DealCards gives each new card its look
    // itself.
    for (GameCard* card : _cardsList) card->UpdateLook();
}
