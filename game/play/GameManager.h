#pragma once
// The game screen's controller: owns the 52 on-table cards, the undo stack, the score, the
// move counter and the hint state for as long as the screen exists; deals, starts play and
// runs the end-of-move step that the rest of the game hangs on.
#include <array>
#include <limits>
#include <stack>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/ModalStack.h"
#include "game/cards/Card.h"
#include "game/play/UndoState.h"

namespace engine { class Node; class Button; class Image; class Text; class LayoutElement; class CanvasGroup; }
class GameCard;
class SlotCard;
class SlotFreecell;
class SlotFoundation;
class ScoreManager;

// A deal text shipped with the game screen: its name and where its text is read from.
struct TextAsset {
    std::string name;
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    std::string text() const;  // empty when unreadable (logged)
};

class GameManager : public engine::Component {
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

    GameManager();

    // ---- tunable, set with the screen ----
    float cardRowDistance = CARD_ROW_DISTANCE;
    float cardMinRowDistance = CARD_ROW_DISTANCE_MINIMUM;
    float cardDealDelay = CARD_DEAL_DELAY;
    float cardDealDuration = CARD_DEAL_DURATION;
    engine::Color disabledCardColor{0.7f, 0.7f, 0.7f, 1};
    void ResetDefinitions();

    // ---- debug switches: effective only with enableTesting in a development build ----
    bool enableTesting = false;
    bool testUnshuffledDeck = false;
    bool testDealOrder2 = false;
    bool testReversedUnshuffledDeck = false;
    bool testFastDeal = false;
    bool testLoadCustomDeal = false;
    bool testCheckWinningDealsErrors = false;
    bool testInfiniteWinAnimation = false;

    // ---- references set with the screen ----
    std::vector<TextAsset> winningDeals;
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
    engine::Text* timeLabel = nullptr;
    engine::Template tutorialTemplate;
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
    void RefreshLabelsAndButtons();
    void EnableTouches(bool enable, bool disableButtons);

    // ---- deals ----
    void LoadWinningDeal();
    void LoadCustomDeal(const TextAsset& dealText);
    void CreateRandomDeck();
    void CheckWinningDealsForErrors();
    void SaveWinningDeal();

    // ---- table ----
    int GetNumberOfEmptyColumns() const;
    int GetNumberOfEmptyFreecells() const;
    int GetNumberOfMovableCards(bool isMovingToEmptyColumn) const;
    std::vector<GameCard*> GetAllColumnCards() const;
    std::vector<GameCard*> GetAllFreecellCards() const;
    SlotFreecell* GetFreecellSlot(const GameCard* card) const;
    SlotCard* GetCardsSlot(const GameCard* card) const;
    void UpdateAllCards();

    // ---- undo ----
    void SaveUndoState();

    // ---- score and clock ----
    void UpdateScore(int value, bool refreshLabels);
    void UpdateTime();
    void RefreshTopLabels();

    // ---- themes ----
    void UpdateTheme_Background();
    void UpdateTheme_Cards();

    // ---- moves: drag, drop and tap; undo; column layout ----
    static constexpr float MESSAGE_STAY_DURATION = 3.0f;
    static constexpr float CARD_REPACK_DURATION = 0.15f;
    bool bottomResized = false;
    engine::AudioClipPtr sfxCardCancel;

    // Tap-to-move: the hint's target first, then foundation, card, empty column, free cell.
    void OnCardClicked(GameCard* gameCard);
    // The first slot, in array order, that accepts the card with its run; none otherwise.
    SlotFoundation* CanSendCardTo_Foundation(GameCard* gameCard);
    SlotCard* CanSendCardTo_Column(GameCard* gameCard);  // a column whose last card takes it
    SlotCard* CanSendCardTo_EmptyColumn(GameCard* gameCard);
    SlotFreecell* CanSendCardTo_Freecell(GameCard* gameCard);
    // A move has landed: its points, then the end-of-move step (or the win).
    void OnCardDroppedTo_GameCard(GameCard* gameCard);
    void OnCardDroppedTo_EmptyColumn(SlotCard* slot);
    void OnCardDroppedTo_Freecell(SlotFreecell* cell);
    void OnCardDroppedTo_Foundation(SlotFoundation* foundation);
    // The 52nd card is home: play ends.
    void ShowGameFinishedPopup();

    void OnButtonPressed_Cancel();
    void OnUndoFinished();
    void DebugUndoStates(bool justLast);

    void UpdateColumnCardsDistances();
    void ResizeBottomPanel(float yOffset);
    // ---- aids: hints, info messages, auto-complete ----
    static constexpr float CARD_HINT_MOVE_DURATION = 0.65f;
    static constexpr float CARD_AUTO_HINT_DELAY = 12;
    static constexpr float MESSAGE_APPEAR_DURATION = 0.25f;
    static constexpr float MESSAGE_FADEOUT_DURATION = 0.75f;
    static constexpr float CARD_AUTO_COMPLETE_MOVE_DUR = 0.1f;
    static inline const std::string INVOKE_ANIMATE_HINT_MOVES = "AnimateHintMoves";
    static constexpr const char* HINTS_ANIMATIONS_ID = "HintsAnimations";

    engine::Template highlightBorderTemplate;  // a glowing frame with its own opacity group
    engine::AudioClipPtr sfxCardHint;

    void SetHintCard();
    // Records the hint unless one is recorded already: the first one found wins.
    bool DefineHintCardProperties(GameCard* hintCard, engine::Node* targetObj, engine::Vec2 targetPosition);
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

    // ---- read by the tools, the tests and the driver ----
    const std::vector<GameCard*>& Cards() const { return _cardsList; }
    int Moves() const { return _moves; }
    int Score() const { return _score; }
    float PlayTime() const { return _time; }
    std::size_t UndoStatesCount() const { return _undoStatesStack.size(); }
    bool IsGameOver() const { return _isGameOver; }

protected:
    void Start() override;

private:
    void ApplyDebugSwitches();
    void ChooseDealSource();
    engine::Vec2 DealOrigin() const;
    void SetButtonInteractable(engine::Button* button, bool interactable);
    // The curated deal at `index`, or none when its text is broken (logged).
    bool TryLoadDeal(const TextAsset& asset);

    engine::ModalStack::Holder _touchLock;  // while touches are locked
    std::vector<GameCard*> _cardsList;
    std::stack<UndoState> _undoStatesStack;
    int _moves = -1;
    int _score = 0;
    float _startTime = 0;
    float _time = 0;
    float _lastTimeScoreDecreased = 0;
    int _columnsNum = 0;
    std::vector<engine::Button*> _allButtons;
    float _bottomPanelDefaultHeight = 0;
    bool _isGameOver = false;
    GameCard* _hintCard = nullptr;
    ScoreManager* _scoreManager = nullptr;

    // moves, undo, layout
    int Points(int ScoreManager::*value) const;  // 0 without scoring settings
    void ReturnCard(const UndoCardProperty& recorded);
    // aids
    void ResetHint();
    void AnimateFreecellHint();
    void AnimateHintCopies();
    // A hidden border on `parent`, as its opacity group.
    engine::CanvasGroup* CreateHighlightBorder(engine::Node* parent);
    // Every column reads from its bottom card up without a card on a lower one.
    bool IsAutoCompletePossible() const;

    engine::Node* _hintTarget = nullptr;
    engine::Vec2 _hintTargetPosition;
    SlotFoundation* _hintTargetType_Foundation = nullptr;
    GameCard* _hintTargetType_GameCard = nullptr;
    SlotCard* _hintTargetType_EmptyColumn = nullptr;
    SlotFreecell* _hintTargetType_Freecell = nullptr;
};
