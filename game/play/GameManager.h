#pragma once
// The game screen's controller: holds the table as a value (the truth of the game), the 52
// on-table cards that show it, the undo stack, the score, the move counter and the hint for
// as long as the screen exists; deals, decides every move, and runs the end-of-move step.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/ModalStack.h"
#include "game/cards/Card.h"
#include "game/cards/Difficulty.h"
#include "game/cards/TextAsset.h"
#include "game/play/GameInProgress.h"
#include "game/play/UndoState.h"
#include "game/play/WinnabilityCheck.h"
#include "game/publisher/DailyGiftTable.h"
#include "game/rules/Table.h"
#include "game/table/CardTable.h"

namespace engine { class Node; class Button; class Image; class Text; class LayoutElement; class CanvasGroup; }
class GameCard;
class SlotCard;
class SlotFreecell;
class SlotFoundation;
class ScoreManager;
class RatingManager;
class WinAnimationFinisher;
class Theme_Background;
class Theme_Card;

class GameManager : public engine::Component, public CardTable, public DailyGiftTable {
public:
    static constexpr int CARDS_IN_DECK = 52;
    static constexpr int CARDS_PER_SUIT = 13;
    static constexpr float WINNING_DEALS_PERCENTAGE = 1.0f;
    static constexpr float CARD_ROW_DISTANCE = 40;
    static constexpr float CARD_ROW_DISTANCE_MINIMUM = 15;
    static constexpr float CARD_DEAL_DELAY = 0.02f;
    static constexpr float CARD_DEAL_DURATION = 0.4f;
    static inline const std::string INVOKE_ON_ALL_CARDS_DEALT = "OnAllCardsDealt";
    static inline const std::string INVOKE_UPDATE_TIME = "UpdateTime";
    static constexpr float GAME_CLOCK_SAVE_INTERVAL = 1.0f;

    GameManager();

    // ---- tunable, set with the screen ----
    float cardRowDistance = CARD_ROW_DISTANCE;
    float cardMinRowDistance = CARD_ROW_DISTANCE_MINIMUM;
    float cardDealDelay = CARD_DEAL_DELAY;
    float cardDealDuration = CARD_DEAL_DURATION;
    engine::Color disabledCardColor{0.7f, 0.7f, 0.7f, 1};
    std::uint64_t winnabilitySliceWork = WinnabilityCheck::SLICE_WORK;  // the solver's work a frame

    // ---- debug switches: effective only with enableTesting in a development build ----
    bool enableTesting = false;
    bool testUnshuffledDeck = false;
    bool testDealOrder2 = false;
    bool testReversedUnshuffledDeck = false;
    bool testFastDeal = false;
    bool testLoadCustomDeal = false;
    bool testCheckWinningDealsErrors = false;
    bool testInfiniteWinAnimation = false;  // the dance runs for 5000 s instead of 15

    // ---- references set with the screen ----
    std::vector<TextAsset> winningDeals;
    TextAsset dealManifest;  // the curated deals' solution lengths: their difficulty
    TextAsset testCustomDeal;
    std::vector<SlotCard*> cardSlots;
    std::vector<SlotFreecell*> freecellSlots;
    std::vector<SlotFoundation*> foundationSlots;
    engine::Template cardTemplate;
    engine::Node* dealingCardsParent = nullptr;
    engine::Node* movingCardsParent = nullptr;
    engine::Node* cardsParent = nullptr;
    engine::Node* gameplayArea = nullptr;
    engine::Image* touchStealer = nullptr;
    engine::Image* background = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* redoButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* autoCompleteButton = nullptr;
    engine::Node* msg_NotEnoughSpots = nullptr;
    engine::Node* msg_NoUsefulMoves = nullptr;
    engine::Node* msg_Move1ofX = nullptr;
    engine::Node* msg_MoveCardsToFreecells = nullptr;
    engine::Node* msg_Congratulations = nullptr;
    engine::LayoutElement* bottomPanel = nullptr;
    engine::Text* scoreLabel = nullptr;
    engine::Text* moveLabel = nullptr;
    // The still-winnable mark, on its setting: a pill in the verdict's colour, its icon and word.
    engine::Image* winnableMark = nullptr;
    engine::Image* winnableMarkIcon = nullptr;
    engine::Text* winnableMarkLabel = nullptr;
    engine::SpritePtr winnableSprite;
    engine::SpritePtr lostSprite;
    engine::Text* timeLabel = nullptr;
    engine::Text* dealLabel = nullptr;  // "#617", or the curated deal's difficulty
    engine::Template tutorialTemplate;  // shown once, at the first launch
    RatingManager* ratingManager = nullptr;
    engine::AudioClipPtr sfxCardDealing;
    engine::AudioClipPtr sfxCardMove;
    engine::AudioClipPtr sfxCardMoveFoundation;

    bool isWinningDeal = false;

    // ---- lifecycle ----
    engine::Routine DealCards();
    void OnAllCardsDealt();
    void StartGame();
    void OnMoveFinished(bool saveUndoState);
    bool IsGameFinished() const;
    void RestartGame(bool isNewGame);
    // A deal left for another one (new or restarted) after a move and before its win counts
    // as played and lost; nothing is recorded otherwise.
    void RecordAbandonedGame();
    // A deal the player has moved cards in and not yet won: leaving it asks first.
    bool HasDealInProgress() const { return _moves > 0 && !_isGameOver; }
    // Leaves this deal (recorded as abandoned after a move) for the classic deal `number`.
    void PlayNumberedDeal(std::uint32_t number);
    // The curated deal's name, "#N" for a numbered deal; empty for a shuffled or given deal.
    std::string DealName() const;
    // The curated deal's; none for a numbered, shuffled or given deal.
    std::optional<Difficulty> DealDifficulty() const;
    // Leaves the table for the main menu: the game stays on disk, and Play goes on with it; a
    // won game is not kept.
    void LeaveForMainMenu();
    void RefreshLabelsAndButtons();
    void EnableTouches(bool enable, bool disableButtons);

    // ---- deals: chosen when the screen starts, before any card is on the table ----
    // A curated deal of the difficulty chosen for new games, never the last one dealt.
    void LoadWinningDeal();
    void LoadCustomDeal(const TextAsset& dealText);
    void CreateRandomDeck();
    void CheckWinningDealsForErrors();
    void SaveWinningDeal();

    // ---- table: the model, and the cards that show it ----
    const rules::Table& GetTable() const { return _table; }
    // Puts a position on the table at once: the model, then every card laid where it says.
    // Cards the position does not hold wait off the table.
    void SetTable(const rules::Table& table);
    std::optional<rules::Location> LocationOf(const GameCard* card) const override;
    GameCard* CardAt(rules::Place place, int index) const;
    bool AcceptsMove(const GameCard* card, rules::Place to) const override;
    SlotCard* GetCardsSlot(const GameCard* card) const override;
    int GetNumberOfOrderedParents(const GameCard* card) const override;
    void UpdateAllCards();

    // ---- undo ----
    // Pushes an entry for the position now on the table: the move that made it, or none
    // for a position that was put there (the deal).
    void SaveUndoState(std::optional<rules::Move> move = std::nullopt);
    // Plays the last undone move again, scored and counted as the move was.
    void OnButtonPressed_Redo();

    // ---- score and clock ----
    // The score label shows the new score at once; refreshLabels redoes every value label.
    void UpdateScore(int value, bool refreshLabels);
    void UpdateTime();
    // Score and clock are hidden in relaxed mode (they still count: the best score, the
    // record of games and the leaderboards go on as ever), and the deal is named; these
    // change only with the deal and the setting. The values follow.
    void RefreshTopLabels();
    // Score, move counter and clock: after every move.
    void RefreshValueLabels();

    // ---- themes: a new selection shows on the table at once ----
    void OnThemeChanged_Background(const Theme_Background& theme);
    void OnThemeChanged_Cards(const Theme_Card& theme);
    void UpdateTheme_Background();
    void UpdateTheme_Cards();  // for the theme shop: a new card design shows at once

    // ---- moves: drag, drop and tap; undo; column layout ----
    static constexpr float MESSAGE_STAY_DURATION = 3.0f;
    static constexpr float CARD_REPACK_DURATION = 0.15f;
    bool bottomResized = false;
    engine::AudioClipPtr sfxCardCancel;

    // Tap-to-move: the hint's target first, then foundation, card, empty column, free cell.
    void OnCardClicked(GameCard* gameCard);
    // A dragged card let go over a pile: the move when it is accepted, else the card goes back.
    void OnCardDropped(GameCard* gameCard, rules::Place to, bool onSlot);
    // Plays a move the rules accept: the cards fly, and on landing the model takes the move
    // and the end-of-move step runs. During auto-complete the foundation sound is left out
    // and touches stay as they are.
    void PlayMove(const rules::Move& move, bool animated, float duration, bool isAutoComplete);
    // A move has landed: its points, then the end-of-move step (or the win).
    void OnCardDroppedTo_GameCard(GameCard* gameCard);
    void OnCardDroppedTo_EmptyColumn(SlotCard* slot);
    void OnCardDroppedTo_Freecell(SlotFreecell* cell);
    void OnCardDroppedTo_Foundation(SlotFoundation* foundation);
    // The 52nd card is home: play ends; the best score, and unless the deal was restarted
    // the gold and the win, are recorded; the congratulation and the win animation, then
    // the game-over popup.
    void ShowGameFinishedPopup();
    void RecordPlayedGame(bool won);
    engine::Template gameFinishedPopupTemplate;
    engine::AudioClipPtr sfxGameWin;
    // Computed once at the win, for the game-over popup.
    bool isBestScore = false;
    int gold = 0;
    // Stays true after the win animation has taken the cards off the foundations.
    bool IsWon() const { return _isWon; }
    // Tells the publisher's win-tracking endpoint (a setting; empty: nothing is sent) the
    // curated deal, the moves `m` and the time `s`; the answer is ignored.
    static constexpr int WIN_TRACKING_TIMEOUT = 30;
    engine::Routine SendWinStatsToZelkGames(int m, float s);

    // ---- the win animation ----
    static inline const std::string WIN_ANIMATION_ID = "WinAnimation";  // tag of its main timer
    static constexpr float WIN_ANIMATION_DEF_DURATION = 15;
    static constexpr float WIN_ANIMATION_CLICK_FINISH_DELAY = 2;
    // The cards leave the foundations and dance; OnAnimationComplete (may be empty) runs once
    // when the main timer ends, or at a tap from 2 s on.
    void PlayWinAnimation(std::function<void()> OnAnimationComplete);
    void WinAnimationFinisher_OnScreenClicked();

    // ---- daily gift ----
    engine::Template dailyGiftPopupTemplate;
    engine::AudioClipPtr sfxScoreCount;
    // Starts the gift timer from the saved date; a first launch waits one whole interval.
    void SetupDailyGift();
    void CheckForDailyGift();  // on every clock tick while the timer runs
    // Negative once the interval has passed.
    std::chrono::milliseconds TimeUntilNextGift() const;
    // The gift popup; whichever way it closes, the reward is added to the gold and the gift
    // date set to now, then OnDailyGiftRewarded (may be empty) runs.
    void ShowDailyGift(std::function<void()> OnDailyGiftRewarded) override;

private:
    void OpenGameFinishedPopup();
    // The wait starts afresh from now.
    void RestartDailyGiftWait();
    bool _dailyGiftCounterEnabled = false;
    engine::DateTime _lastDailyGiftDate;
    std::chrono::milliseconds _dailyGiftTimeInterval{0};

public:

    void OnButtonPressed_Cancel();
    void OnUndoFinished();
    void DebugUndoStates(bool justLast);

    void UpdateColumnCardsDistances();
    void ResizeBottomPanel(float yOffset);
    // The table fitted to the screen's width: in a wide one the slots spread and the cards
    // grow, up to these limits over the authored card size and spacing.
    static constexpr float TABLE_MAX_CARD_GROWTH = 1.8f;
    static constexpr float TABLE_MAX_SPACING_GROWTH = 1.35f;
    void FitTableToScreen();
    // A node made on a layer above the table (a flying or copied card) takes the cards' size.
    void ScaleLikeTheCards(engine::Node* node) const;
    // ---- aids: hints, info messages, auto-complete ----
    static constexpr float CARD_HINT_MOVE_DURATION = 0.65f;
    static constexpr float CARD_AUTO_HINT_DELAY = 12;
    static constexpr float MESSAGE_APPEAR_DURATION = 0.25f;
    static constexpr float MESSAGE_FADEOUT_DURATION = 0.75f;
    static constexpr float CARD_AUTO_COMPLETE_MOVE_DUR = 0.1f;
    static inline const std::string INVOKE_ANIMATE_HINT_MOVES = "AnimateHintMoves";
    static constexpr const char* HINTS_ANIMATIONS_ID = "HintsAnimations";

    engine::Template highlightBorderTemplate;  // a glowing frame with its own opacity group
    engine::Template keyedSelectionTemplate;   // the frame of a run a first key picked
    engine::Template lostGamePopupTemplate;    // the screens' popup for a game that cannot be won
    engine::AudioClipPtr sfxCardHint;

    void SetHintCard();
    // Whether the table can still be won, asked of the solver once per table in slices across
    // frames (Unknown until the verdict); a lost table reached by a move is told to the player.
    WinnabilityCheck::Verdict Winnability() const { return _winnability; }
    bool IsCheckingWinnability() const { return _winnabilityCheck.Pending(); }
    void CheckWinnability();
    // Runs what is left of the check at once, for a hint asked before its verdict.
    void FinishWinnabilityCheck();
    void RefreshWinnableMark();
    // A key from the keyboard ("u", "ctrl+z", "3"): the desktop's shortcuts and two-key moves.
    void OnShortcut(const std::string& key);
    // The menu's question before a new deal (false) or a restart (true), as ctrl+n and ctrl+r
    // ask it: the screen gives it.
    std::function<void(bool restart)> askThenDealAgain;
    // The cards the first key of a two-key move picked, framed until the second key, Escape
    // or a click; empty when none.
    std::vector<GameCard*> KeyedSelection() const;
    // ---- the mouse on the desktop ----
    // A double click sends the card home when a foundation takes it, else it is a tap.
    void OnCardDoubleClicked(GameCard* gameCard);
    // With tap-to-move off a click on a card picks it up with the cards on it (framed as a
    // first key frames them) and a click on another pile puts them down there, when it takes
    // them; `card` is the card clicked, none for a slot or a card that cannot be picked up.
    void OnPileClicked(rules::Place place, GameCard* card);
    // A buried card held with the right button shows whole above its column until let go;
    // the table does not change.
    void PeekCard(GameCard* gameCard, bool peeking);
    GameCard* PeekedCard() const { return _peekCopy.expired() ? nullptr : _peekedCard; }
    void ShowGameLost();
    // Every request for the hint (its button, the H key, the automatic schedule) asks this
    // first: none once the game is over, without a hint, or while one shows.
    bool HintCanShow() const;
    void AnimateHintMoves();
    void AutoHintSetup();
    void OnButtonPressed_Hint();
    // customText may be null: the panel keeps its authored text.
    void ShowInfoMessage(engine::Node* messagePanel, float stayDuration, const std::string* customText);
    void CheckForAutoComplete();
    void ShowHideAutoCompleteButton(bool isShowing);
    void OnButtonPressed_AutoComplete();
    void AnimateAutoComplete();
    GameCard* HintCard() const { return _hintCard; }
    engine::Node* HintTarget() const { return _hintTarget; }
    engine::Vec2 HintTargetPosition() const { return _hintTargetPosition; }
    SlotFoundation* HintTargetType_Foundation() const { return _hintTargetType_Foundation; }
    GameCard* HintTargetType_GameCard() const { return _hintTargetType_GameCard; }
    SlotCard* HintTargetType_EmptyColumn() const { return _hintTargetType_EmptyColumn; }
    SlotFreecell* HintTargetType_Freecell() const { return _hintTargetType_Freecell; }
    const std::optional<rules::Move>& HintMove() const { return _hint; }

    // ---- read by the tools, the tests and the driver ----
    const std::vector<GameCard*>& Cards() const { return _cardsList; }
    int Moves() const { return _moves; }
    int Score() const { return _score; }
    float PlayTime() const { return _time; }
    std::size_t UndoStatesCount() const { return _undoStatesStack.size(); }
    std::size_t RedoMovesCount() const { return _redoMoves.size(); }
    bool IsGameOver() const { return _isGameOver; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyDebugSwitches();
    // The screen again: the same deal without `deck`, else that deck (empty: the next screen
    // picks one), the numbered deal `number` or none.
    void ReloadWith(std::optional<std::vector<Card>> deck, std::optional<std::uint32_t> number);
    void ChooseDealSource();
    // The deck given at launch, else the game in progress, else a curated or shuffled deal
    // (after the tutorial always a curated one).
    void DealFromSource(bool afterTutorial);
    engine::Vec2 DealOrigin() const;
    void SetButtonInteractable(engine::Button* button, bool interactable);
    // The curated deal at `index`, or none when its text is broken (logged).
    bool TryLoadDeal(const TextAsset& asset);
    std::optional<Difficulty> CuratedDealDifficulty(int index) const;
    // The indices of the curated deals of that difficulty; all of them when it has none (logged).
    std::vector<int> CuratedDealsOf(Difficulty difficulty) const;

    // The node a pile's next card is attached to, and where that card comes to rest.
    engine::Node* LandingNode(rules::Place place) const;
    engine::Vec2 LandingPosition(rules::Place place) const;
    engine::Node* SlotNode(rules::Place place) const;
    // Flies the run of `move` to its target pile; on landing the model takes the move. False
    // (logged) when the source pile does not hold the run.
    bool FlyMove(const rules::Move& move, float duration, engine::Ease ease, bool animated,
                 std::function<void(GameCard*)> onLanded);
    void IndexCards();
    void BindTable();
    // The game in progress on disk: written after every move and second, removed once won or
    // replaced; a file that is refused is logged and kept aside.
    void SaveGameInProgress(std::optional<float> clock = std::nullopt);  // the clock of the last tick by default
    // The app leaves: the game written with every point it has lost and the clock read now
    // (its last tick may be a third of a second old).
    void KeepGameAsItStands();
    std::uint64_t _leavingSubscription = 0;
    void ForgetGameInProgress();
    bool TryResumeGameInProgress();
    void ResumeGame();

    std::optional<GameInProgress> _resumed;  // dealt, to be put on the table when the deal lands
    rules::Table _table;
    std::array<GameCard*, CARDS_IN_DECK> _cardOf{};  // by suit and rank
    std::optional<rules::Move> _landedMove;          // for the end-of-move step's undo entry
    std::optional<rules::Move> _hint;
    std::optional<rules::Table> _checkedTable;  // the table the winnability check is for
    WinnabilityCheck _winnabilityCheck;
    engine::RoutineHandle _winnabilitySlices;
    int _winnabilitySliceFrame = -1;
    WinnabilityCheck::Verdict _winnability = WinnabilityCheck::Verdict::Unknown;
    std::optional<rules::Move> _solverMove;  // the first move of a solution found on it
    bool _tellLoss = false;          // a move reached this table from one not known lost
    bool _hintOutcomeWaits = false;  // the end of the move found no hint and waits for the verdict
    std::optional<rules::Place> _keyedSource;  // the first key of a two-key move
    std::weak_ptr<engine::Node> _keyedFrame;
    engine::ModalStack::Holder _keyedBackLayer;  // takes Escape while a first key waits
    std::uint64_t _pointerPressSubscription = 0;
    int _keyedCount = 0;  // the cards a click picked up; 0: as many as the keys take
    struct PickedRun {
        rules::Place from;
        int count;
    };
    std::optional<PickedRun> _pickedAtPress;  // what was picked up when the pointer went down
    void SetKeyedSource(std::optional<rules::Place> place, int runLength = 0);
    int KeyedRunLength(rules::Place from) const;
    // Moves the longest part of the run, up to `count` cards, that the target takes.
    void MovePickedRun(rules::Place from, int count, rules::Place to);
    std::weak_ptr<engine::Node> _peekCopy;
    GameCard* _peekedCard = nullptr;
    // The slots as the screen placed them, for fitting the table to other widths.
    struct AuthoredSlot {
        engine::Node* node;
        engine::Vec2 position;
    };
    std::vector<AuthoredSlot> _authoredSlots;
    float _authoredSlotPitch = 0;
    float _authoredTopSlotsHeight = 0;
    engine::Vec2 _fittedFor;
    bool _snapPending = false;  // the last fit found a card in flight, to be laid once it is down
    float _tableScale = 1;
    void RememberAuthoredSlots();
    // Lays every card that is at rest where its pile says, after the slots have moved; false
    // while some card is carried, flying or being dealt.
    bool SnapCardsToPiles();
    std::uint64_t _shortcutSubscription = 0;
    std::uint64_t _languageSubscription = 0;
    engine::ModalStack::Holder _touchLock;  // while touches are locked
    std::vector<GameCard*> _cardsList;
    std::vector<UndoState> _undoStatesStack;
    std::vector<rules::Move> _redoMoves;  // undone moves, the next to redo last
    int _moves = -1;
    int _score = 0;
    float _startTime = 0;
    float _time = 0;
    float _lastTimeScoreDecreased = 0;
    float _lastSavedTime = 0;
    int _columnsNum = 0;
    std::vector<engine::Button*> _allButtons;
    float _bottomPanelDefaultHeight = 0;
    bool _isGameOver = false;
    GameCard* _hintCard = nullptr;
    ScoreManager* _scoreManager = nullptr;
    WinAnimationFinisher* _winAnimationFinisher = nullptr;
    bool _isWon = false;

    // moves, undo, layout
    int Points(int ScoreManager::*value) const;  // 0 without scoring settings
    void ShowClock();  // the time label alone, on every tick of the clock
    // aids
    void ResetHint();
    bool SliceWinnabilityCheck();
    engine::Routine SliceWinnabilityCheckEachFrame();
    void CancelWinnabilityCheck();
    void TakeWinnabilityVerdict();
    void OnWinnabilityVerdict();
    // After a move, once its hint is known: the loss, "no useful moves", or the automatic hint.
    void ShowHintOutcome();
    void TellLoss();
    void AnimateFreecellHint();
    void AnimateHintCopies();
    // A hidden border on `parent`, as its opacity group.
    engine::CanvasGroup* CreateHighlightBorder(engine::Node* parent);
    bool IsAutoCompletePossible() const;

    engine::Node* _hintTarget = nullptr;
    engine::Vec2 _hintTargetPosition;
    SlotFoundation* _hintTargetType_Foundation = nullptr;
    GameCard* _hintTargetType_GameCard = nullptr;
    SlotCard* _hintTargetType_EmptyColumn = nullptr;
    SlotFreecell* _hintTargetType_Freecell = nullptr;
};
