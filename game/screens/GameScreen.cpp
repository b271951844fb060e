/*
 * Builds the game screen in code: the node tree with its background, counters, slots, buttons,
 * messages and overlay layers, then the controller that runs it. Build creates the visible parts
 * first and keeps pointers to them, then adds a GameManager and fills its fields with those parts,
 * the templates, the sounds and the curated deals. Button presses go from the onClick handlers to
 * that GameManager, except Menu, which goes to GameScreenMenus on the same node. The helpers above
 * Build each make one kind of piece and return the part that Build has to pass on.
 */
#include "game/screens/GameScreen.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/app/MyDef.h"
#include "game/cards/DealManifest.h"
#include "game/cards/DealPack.h"
#include "game/play/GameManager.h"
#include "game/play/ScoreManager.h"
#include "game/menus/GameScreenMenus.h"
#include "game/menus/MenuButtons.h"
#include "game/screens/Authoring.h"
#include "game/screens/LostGamePopup.h"
#include "game/screens/MenuTemplates.h"
#include "game/screens/Palette.h"
#include "game/screens/PublisherServices.h"
#include "game/screens/RatingPanel.h"
#include "game/play/WinAnimationFinisher.h"
#include "game/screens/RewardPopups.h"
#include "game/interface/PopUp.h"
#include "game/screens/DesignMenu.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "game/interface/FocusFrameMetrics.h"

using namespace Authoring;
using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 kCardSize{134, 188};
// 8 more than a card's width, which is the gap left between neighbouring columns. Eight slots take
// 7 * 142 + 134 = 1128 across.
constexpr float kSlotPitch = 142;
constexpr float kTopBarHeight = 120;
constexpr float kTopSlotsHeight = 236;
constexpr float kBottomPanelHeight = 190;
// Written into the event system when the screen is built; pointer travel up to this distance is
// meant to remain a tap.
constexpr float kAuthoredDragThreshold = 10;
const Color kLabelColor{1, 1, 1, 0.92f};
const Color kCaptionColor{1, 1, 1, 0.6f};
const Color kSlotColor{1, 1, 1, 0.35f};

// Centres eight places around x = 0: place 0 lies at -3.5 * 142 = -497, places 3 and 4 at -71 and
// 71, and place 7 at 497. The top row and the columns both use it, which keeps them in line.
float SlotX(int i) { return (static_cast<float>(i) - 3.5f) * kSlotPitch; }

// The curated deals, in the order of their names, read from their pack when dealt.
std::vector<TextAsset> CuratedDeals() {
    const std::string pack = Authoring::ContentPath("curated/deals.pack");
    std::vector<TextAsset> deals;
    // Holds just the name and the slice of the pack, so building the screen does not load the text
    // of every deal. The index is read here and the pack itself must still be there when a deal is
    // opened.
    for (const DealPack::Slice& slice : DealPack::Index(pack)) deals.push_back({slice.name, pack, slice.offset, slice.size});
    return deals;
}

// Returns the value's text, not the group, because that is what the GameManager updates; the
// caption is never touched again here.
engine::Text* AddStat(Node* bar, const std::string& name, const std::string& caption, float x) {
    Node* group = Place(bar, name, {0.5f, 0.5f}, {x, 0}, {340, kTopBarHeight});
    // The caption hangs from the top edge and the value stands on the bottom one. In a bar 120
    // high the caption covers 6 to 50 from the top and the value 50 to 114, so they meet without
    // overlapping; a change of either height or offset has to keep that.
    AddText(Place(group, "Caption", {0.5f, 1}, {0, -28}, {340, 44}), caption, 30, kCaptionColor);
    return AddValueText(Place(group, "Value", {0.5f, 0}, {0, 38}, {340, 64}), "0", 52, kLabelColor,
                   engine::TextAnchor::MiddleCenter, true);
}

Node* AddMessagePanel(Node* parent, const std::string& name, const std::string& text) {
    // Every message gets the same place, a little below the middle, so two shown together would
    // cover each other.
    Node* panel = Place(parent, name, {0.5f, 0.5f}, {0, -120}, {940, 190});
    // The rounded picture's shadow reaches past the panel; the text keeps clear of its corners.
    Node* face = Stretch(panel, "Face");
    face->StretchToParent(-32, -32, -32, -32);
    auto* faceImage = AddImage(face, ContentSprite("ui/rounded_panel.png", {72, 72, 72, 72}), {0.07f, 0.09f, 0.12f, 0.9f}, false);
    // Sliced drawing keeps the 72-wide borders of the picture at their size, so the corners stay
    // round however wide the panel is.
    faceImage->type = engine::Image::Type::Sliced;
    // A message lies over the cards, and without this it would catch the taps meant for them.
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Node* label = Stretch(panel, "Text");
    // Leaves the text 940 - 96 = 844 by 190 - 32 = 158.
    label->StretchToParent(48, 16, 48, 16);
    AddText(label, text, 44, engine::Color::White());
    return panel;
}

// The hint's glowing frame around a card or a free cell; its picture reaches past the card by
// this much on every side.
constexpr float kHighlightMargin = 8;

engine::Template HighlightBorderTemplate() {
    return {"HighlightBorder", [](Node* parent) {
                Node* border = Stretch(parent, "HighlightBorder");
                // Negative insets let the frame grow past its parent: around a card of 134 by 188
                // it measures 150 by 204.
                border->StretchToParent(-kHighlightMargin, -kHighlightMargin, -kHighlightMargin, -kHighlightMargin);
                AddImage(border, ContentSprite("ui/highlight.png"), Color::White(), false);
                // The frame covers the whole card it marks, so it must let touches through or the
                // hinted card could not be picked up.
                border->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                return border;
            }};
}

// The frame on the run a first key picked, in the keyboard's colour.
engine::Template KeyedSelectionTemplate() {
    return FocusFrameTemplate("KeyedSelection", "ui/focus_frame_card.png", uigen::FOCUS_FRAME_CARD_RADIUS, 22,
                              Palette::kKeyboardFocus);
}

// Free cells, foundations and columns differ only in picture and component, so one template builds
// all three. The position counts from the middle of the parent's top edge, which keeps the slots
// in place when the parent grows downwards.
template <class Slot>
Slot* AddSlot(Node* parent, const std::string& name, Vec2 position, const std::string& picture) {
    Node* node = Place(parent, name, {0.5f, 1}, position, kCardSize);
    AddImage(node, ContentSprite(picture), kSlotColor);
    return node->AddComponent<Slot>();
}

}  // namespace

// A recipe, not a card: the function runs once for each card wanted and builds it under the parent
// it is given. The image has no sprite at this point, as the face depends on the card and on the
// chosen design.
engine::Template GameScreen::CardTemplate() {
    return {"Card", [](Node* parent) {
                Node* card = parent->CreateChild("Card");
                card->SetSizeDelta(kCardSize);
                AddImage(card, nullptr);
                card->AddComponent<GameCard>();
                return card;
            }};
}

void GameScreen::Build(engine::Scene& scene) {
    // A setting of the shared event system, not of this scene, and skipped when there is no event
    // system.
    if (auto* events = engine::EventSystem::Current()) events->dragThreshold = kAuthoredDragThreshold;

    Node* canvasNode = scene.Root()->CreateChild(MyDef::rootCanvasName);
    // The name and the tag are the same constant, so the canvas can be found by either; changing
    // one here alone would part them.
    canvasNode->SetTag(MyDef::rootCanvasName);
    canvasNode->AddComponent<engine::Canvas>();

    // The canvas's children are created from back to front: a later sibling is drawn over an
    // earlier one, so the order of these calls is the order of the layers.
    Node* backgroundNode = Stretch(canvasNode, "Background");
    engine::Image* background = AddImage(backgroundNode, nullptr, Color::White(), false);

    // The play area: a column of the top bar, the slot row, the columns and the bottom panel.
    Node* gameplayArea = Stretch(canvasNode, "GameplayArea");
    auto* layout = gameplayArea->AddComponent<engine::LayoutGroup>();
    layout->axis = engine::LayoutGroup::Axis::Vertical;
    // Without this the spare height would be shared among all four rows. The bars keep their
    // minimum heights, 120 + 236 + 190 = 546 together, and the rest goes to the one row with a
    // flexible height, the cards.
    layout->childForceExpandHeight = false;

    Node* topBar = gameplayArea->CreateChild("TopBar");
    topBar->AddComponent<engine::LayoutElement>()->SetMinHeight(kTopBarHeight);
    engine::Text* scoreLabel = AddStat(topBar, "Score", N_("SCORE"), -380);
    engine::Text* timeLabel = AddStat(topBar, "Time", N_("TIME"), 0);
    engine::Text* moveLabel = AddStat(topBar, "Moves", N_("MOVES"), 380);

    Node* topSlots = gameplayArea->CreateChild("TopSlots");
    topSlots->AddComponent<engine::LayoutElement>()->SetMinHeight(kTopSlotsHeight);
    std::vector<SlotFreecell*> freecells;
    std::vector<SlotFoundation*> foundations;
    for (int i = 0; i < 4; ++i)
        freecells.push_back(AddSlot<SlotFreecell>(topSlots, "Freecell" + std::to_string(i + 1),
                                                  {SlotX(i), -kTopSlotsHeight / 2}, "ui/slot_freecell.png"));
    // Continues at place 4, so the foundations stand above columns 5 to 8 as the free cells stand
    // above columns 1 to 4.
    for (int i = 0; i < 4; ++i)
        foundations.push_back(AddSlot<SlotFoundation>(topSlots, "Foundation" + std::to_string(i + 1),
                                                      {SlotX(i + 4), -kTopSlotsHeight / 2}, "ui/slot_foundation.png"));

    Node* cardsParent = gameplayArea->CreateChild("Cards");
    auto* cardsLayout = cardsParent->AddComponent<engine::LayoutElement>();
    cardsLayout->flexibleHeight = 1;
    std::vector<SlotCard*> columns;
    // The offset is half a card plus 6, here -(94 + 6) = -100, which puts the slot's top edge 6
    // below the top of the card area.
    for (int i = 0; i < 8; ++i)
        columns.push_back(AddSlot<SlotCard>(cardsParent, "Column" + std::to_string(i + 1),
                                            {SlotX(i), -(kCardSize.y / 2 + 6)}, "ui/slot.png"));

    Node* bottom = gameplayArea->CreateChild("BottomPanel");
    auto* bottomPanel = bottom->AddComponent<engine::LayoutElement>();
    bottomPanel->SetMinHeight(kBottomPanelHeight);
    AddImage(bottom, engine::Sprite::White(), {0, 0, 0, 0.25f}, false);
    // Four buttons side by side between the deal's label and the winnable mark, each wide
    // enough for its caption in every language.
    engine::Button* undo = AddIconButton(bottom, "Undo", {0.5f, 1}, {-311, -90}, {180, 160}, "icon_undo.png", N_("Undo"));
    engine::Button* redo = AddIconButton(bottom, "Redo", {0.5f, 1}, {-121, -90}, {180, 160}, "icon_undo.png", N_("Redo"));
    redo->GetNode()->Find("Icon")->SetLocalScale({-1, 1});  // the undo arrow turned the other way
    engine::Button* hint = AddIconButton(bottom, "Hint", {0.5f, 1}, {89, -90}, {220, 160}, "icon_hint.png", N_("Hint"));
    engine::Button* menu = AddIconButton(bottom, "Menu", {0.5f, 1}, {309, -90}, {200, 160}, "icon_menu.png", N_("Menu"));
    // The deal's number or difficulty, small beside the buttons, clear of the counters above.
    engine::Text* dealLabel = AddValueText(Place(bottom, "Deal", {0.5f, 1}, {-490, -90}, {170, 50}), "", 30,
                                           kCaptionColor, engine::TextAnchor::MiddleCenter);

    // Whether the table can still be won, in words, opposite the deal's label.
    Node* mark = Place(bottom, "WinnableMark", {0.5f, 1}, {492, -90}, {150, 56});
    engine::Image* winnableMark = AddImage(mark, ContentSprite("ui/pill.png", {24, 24, 24, 24}), Color::White(), false);
    winnableMark->type = engine::Image::Type::Sliced;
    engine::Image* winnableMarkIcon =
        AddImage(Place(mark, "Icon", {0, 0.5f}, {19, 0}, {22, 22}), ContentSprite("ui/icon_check.png"), Color::White(), false);
    // The icon covers 8 to 30 from the pill's left edge and the label 31 to 147 of its 150, so a
    // longer word has no room to spare.
    engine::Text* winnableMarkLabel = AddText(Place(mark, "Label", {0, 0.5f}, {89, 0}, {116, 56}), N_("Winnable"), 19,
                                              Color::White(), engine::TextAnchor::MiddleCenter, true);
    // Hidden to begin with. The GameManager receives the pill, its icon and its label below,
    // together with a sprite for either verdict.
    mark->SetActive(false);

    // Above the bottom panel's top edge, so it rises with the panel when that grows.
    engine::Button* autoComplete = AddIconButton(bottom, "AutoComplete", {0.5f, 1}, {0, 110}, {300, 170},
                                                 "icon_autocomplete.png", N_("Auto"));

    // Dealt and moving cards get layers of their own after the play area, so a card placed there
    // is drawn over every slot and column. Moving cards come after the messages as well, and so
    // pass in front of them.
    Node* dealing = Stretch(canvasNode, "DealingCards");
    Node* messages = Stretch(canvasNode, "Messages");
    Node* notEnoughSpots = AddMessagePanel(messages, "NotEnoughSpots", N_("Not enough free spots for so many cards"));
    Node* noUsefulMoves = AddMessagePanel(messages, "NoUsefulMoves", N_("No useful moves left"));
    Node* move1ofX = AddMessagePanel(messages, "Move1ofX", N_("Move one card at a time"));
    Node* moveToFreecells = AddMessagePanel(messages, "MoveCardsToFreecells", N_("Move cards to the free cells"));
    Node* congratulations = AddMessagePanel(messages, "Congratulations", N_("<b>Congratulations!</b>"));
    Node* moving = Stretch(canvasNode, "MovingCards");
    Node* stealer = Stretch(canvasNode, "TouchStealer");
    // Stretched over the canvas with a clear colour, so it can cover the whole screen without
    // being seen. The GameManager gets the image itself, as its touchStealer.
    engine::Image* touchStealer = AddImage(stealer, engine::Sprite::White(), Color::Clear(), false);
    RatingManager* ratingManager = RatingPanel::Build(canvasNode);
    PublisherServices::Place(scene);
    stealer->AddComponent<WinAnimationFinisher>();

    // Stands beside the canvas, not in it, as it draws nothing itself. The fields are filled only
    // after the component has been added, so the GameManager can rely on them from the end of
    // Build, not while it is being added.
    Node* controller = scene.Root()->CreateChild("GameManager");
    controller->AddComponent<ScoreManager>()->enableDailyGiftCounter = true;
    auto* gm = controller->AddComponent<GameManager>();
    gm->winningDeals = CuratedDeals();
    // Given by path alone, without offset and size, because the manifest is a file of its own and
    // not a slice of the pack.
    gm->dealManifest = {"manifest", (std::filesystem::path(Authoring::ContentPath("curated")) / DealManifest::FILE_NAME).string()};
    gm->cardSlots = columns;
    gm->freecellSlots = freecells;
    gm->foundationSlots = foundations;
    // Templates are passed on as a name and a building function, so Build itself puts no card and
    // no highlight into the scene.
    gm->cardTemplate = CardTemplate();
    gm->highlightBorderTemplate = HighlightBorderTemplate();
    gm->keyedSelectionTemplate = KeyedSelectionTemplate();
    // This template needs the GameManager itself and holds a bare pointer to it, so it must not be
    // used after that object is gone.
    gm->lostGamePopupTemplate = LostGamePopup::Template(gm);
    // Turns the yes-or-no flag into one of two menu actions: true restarts, false starts a new
    // game. Both go through AskThenRun, the menu's own route, so the question asked first is the
    // same from either place.
    gm->askThenDealAgain = [gm](bool restart) {
        MenuButtons::AskThenRun(restart ? MenuButtons::Action::Restart : MenuButtons::Action::NewGame, gm);
    };
    gm->dealingCardsParent = dealing;
    gm->movingCardsParent = moving;
    gm->cardsParent = cardsParent;
    gm->gameplayArea = gameplayArea;
    gm->touchStealer = touchStealer;
    gm->background = background;
    // The GameManager calls undo "cancel": this button, OnButtonPressed_Cancel and sfxCardCancel
    // all belong to the Undo button on the screen.
    gm->cancelButton = undo;
    gm->redoButton = redo;
    gm->hintButton = hint;
    gm->autoCompleteButton = autoComplete;
    gm->msg_NotEnoughSpots = notEnoughSpots;
    gm->msg_NoUsefulMoves = noUsefulMoves;
    gm->msg_Move1ofX = move1ofX;
    gm->msg_MoveCardsToFreecells = moveToFreecells;
    gm->msg_Congratulations = congratulations;
    gm->bottomPanel = bottomPanel;
    gm->ratingManager = ratingManager;
    gm->scoreLabel = scoreLabel;
    gm->moveLabel = moveLabel;
    gm->winnableMark = winnableMark;
    gm->winnableMarkIcon = winnableMarkIcon;
    gm->winnableMarkLabel = winnableMarkLabel;
    // Taken back from the icon built above instead of being loaded again, so the mark's first
    // picture and the one for a winnable table are the same.
    gm->winnableSprite = winnableMarkIcon->sprite();
    gm->lostSprite = ContentSprite("ui/icon_close.png");
    gm->timeLabel = timeLabel;
    gm->dealLabel = dealLabel;
    gm->sfxCardDealing = ContentSound("card_deal.wav");
    gm->sfxCardMove = ContentSound("card_move.wav");
    gm->sfxCardMoveFoundation = ContentSound("card_foundation.wav");
    // Undo plays the move sound quietly.
    gm->sfxCardCancel = ContentSound("card_undo.wav");
    // The handlers capture the bare pointer, so the buttons and the GameManager have to live and
    // go together; both belong to this scene.
    undo->onClick.Subscribe([gm] { gm->OnButtonPressed_Cancel(); });
    redo->onClick.Subscribe([gm] { gm->OnButtonPressed_Redo(); });
    gm->sfxCardHint = ContentSound("hint.wav");
    hint->onClick.Subscribe([gm] { gm->OnButtonPressed_Hint(); });
    autoComplete->onClick.Subscribe([gm] { gm->OnButtonPressed_AutoComplete(); });
    gm->tutorialTemplate = MenuTemplates::Tutorial();

    auto* menus = controller->AddComponent<GameScreenMenus>();
    menus->gameMenuTemplate = MenuTemplates::GameMenu();
    menus->pausePopupTemplate = MenuTemplates::PauseMenu();
    // The menus act on this game, so the pointer has to be set before the Menu button can be
    // pressed; the handler is attached right after it.
    menus->gameManager = gm;
    menu->onClick.Subscribe([menus] { menus->ShowGameMenu(); });

    gm->gameFinishedPopupTemplate = RewardPopups::GameFinished();
    gm->sfxGameWin = ContentSound("win.wav");
    gm->dailyGiftPopupTemplate = RewardPopups::DailyGift();
    gm->sfxScoreCount = ContentSound("gift_count.wav");
}
