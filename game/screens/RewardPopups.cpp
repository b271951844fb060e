/*
 * Describes two popups, the one after a won game and the daily gift, as templates that build their
 * nodes when they are instantiated. Both start from PopupBuilder::Build, set the PopUp's rules for
 * closing and pausing, and add a component of their own to the root. That component is given the
 * labels and nodes it has to change later. Contents are laid out downwards from top, half the
 * body's height, so most offsets depend on the panel's size and on the items above.
 */
#include "game/screens/RewardPopups.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/interface/PopUp.h"
#include "game/play/DailyGift.h"
#include "game/play/MenuFinished.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using engine::Vec2;
using PopupBuilder::ButtonStyle;

namespace {

constexpr Vec2 kFinishedPanel{960, 1560};
constexpr float kButtonWidth = 640;
constexpr engine::Color kGoldText{0.72f, 0.50f, 0.05f, 1};

using PopupBuilder::AddBand;
using PopupBuilder::AddStatRow;
using PopupBuilder::kStatRowGap;
using PopupBuilder::kStatRowSize;

}  // namespace

// The whole column is worked out from a panel 1560 high: the title takes 150, the body keeps 1410,
// and top is 705. The badge, the six rows and the three buttons follow downwards, and the last
// button ends at -631, 74 units above the body's lower edge.
engine::Template RewardPopups::GameFinished() {
    return {"MenuFinished", [](Node* parent) {
                PopupBuilder::Frame frame =
                    PopupBuilder::Build(parent, "MenuFinished", kFinishedPanel, N_("You won!"), false);
                PopUp* popup = frame.popup;
                // The win animation dances on behind it: no pause, and only its buttons close it.
                popup->pauseEverything = false;
                popup->noCloseButton = true;
                popup->_touchOutsideToRemove = false;
                popup->closeOnAndroidBackButton = false;
                // Nor does the back key open the pause popup over it.
                popup->allowOtherPopupsOnTop = false;
                auto* menu = frame.root->AddComponent<MenuFinished>();

                // Confetti over the table and the window's face, under its writing, so that it
                // never hides a figure; the pieces let every touch through.
                Node* confetti = Authoring::Place(frame.panel, "Particles", {0.5f, 0.5f}, {0, 0}, {100, 100});
                // Place put it last, over the title and the body. Index 0 is the face that Build
                // added first, so index 1 leaves the title and the body above the confetti.
                confetti->SetSiblingIndex(1);  // right after the face
                menu->particlesImage = confetti;
                menu->particles = confetti->AddComponent<engine::Particles>();

                Node* body = frame.body;
                const float top = body->Size().y / 2;
                Node* badge = AddBand(body, "BestScoreEver", {0, top - 85}, {560, 88}, Palette::kGold);
                PopupBuilder::AddLabel(badge, "Text", {0, 3}, {520, 88}, N_("NEW BEST SCORE!"), 42, Palette::kTitle, true);
                menu->bestScoreEver = badge;

                // Must match the number of AddStatRow calls below, whose indices run from 0 to 5.
                // The height comes to 6 * 104 + 5 * 14 = 694, and the buttons are placed under it.
                constexpr int kRows = 6;
                const float statsHeight = kRows * kStatRowSize.y + (kRows - 1) * kStatRowGap;
                // The rows begin 150 under the body's top, which leaves room for the badge: it
                // reaches from 664 down to 576, and the first row starts at 555.
                Node* stats = Authoring::Place(body, "Stats", {0.5f, 0.5f}, {0, top - 150 - statsHeight / 2},
                                               {kStatRowSize.x, statsHeight});
                menu->statsContainer = stats;
                menu->scoreLabel = AddStatRow(stats, "Score", 0, N_("Score"), Palette::kTitle);
                menu->timeLabel = AddStatRow(stats, "Time", 1, N_("Time"), Palette::kTitle);
                menu->movesLabel = AddStatRow(stats, "Moves", 2, N_("Moves"), Palette::kTitle);
                menu->topScoreLabel = AddStatRow(stats, "TopScore", 3, N_("Best score"), Palette::kTitle);
                menu->totalWinsLabel = AddStatRow(stats, "TotalWins", 4, N_("Games won"), Palette::kTitle);
                menu->rewardLabel = AddStatRow(stats, "Reward", 5, N_("Gold earned"), kGoldText);
                // The parent of the value is the row itself, so the menu holds the band and the
                // caption along with the number.
                menu->wholeRewardRow = menu->rewardLabel->GetNode()->Parent();

                // 40 units under the last row: 705 - 150 - 694 - 40 = -179.
                const float buttonsTop = top - 150 - statsHeight - 40;
                const auto buttons = PopupBuilder::AddButtonColumn(body, buttonsTop, kButtonWidth,
                                                                   {{"NewGame", N_("New game")},
                                                                    {"PlayAgain", N_("Play again"), ButtonStyle::Secondary},
                                                                    {"MainMenu", N_("Main menu"), ButtonStyle::Secondary}});
                // The indices follow the order of the entries above.
                buttons[0]->onClick.Subscribe([menu] { menu->OnButtonPressed_NewGame(); });
                buttons[1]->onClick.Subscribe([menu] { menu->OnButtonPressed_Restart_FromFinishedGame(); });
                buttons[2]->onClick.Subscribe([menu] { menu->OnButtonPressed_MainMenu(); });
                menu->mainMenuButton = buttons[2]->GetNode();

                // Without the badge the rows start where it would; the top margin stays.
                constexpr float kBadgeTop = 41;
                // Each piece goes with the height it takes up in the column. The badge's upper
                // edge is 85 - 88 / 2 = 41 under the body's top and the rows start at 150, so it
                // accounts for 109. Moving or resizing the badge changes the 41 as well.
                menu->pieces.push_back({badge, 150 - kBadgeTop});
                // Takes every child of stats, so it must run after the rows are added, and
                // anything else put into stats would count as a row. The pieces stay in order from
                // top to bottom: badge, rows at 118 each, buttons at 160 each.
                for (std::size_t i = 0; i < stats->ChildCount(); ++i)
                    menu->pieces.push_back({stats->GetChild(i), kStatRowSize.y + kStatRowGap});
                for (engine::Button* button : buttons)
                    menu->pieces.push_back({button->GetNode(), Palette::kButtonHeight + PopupBuilder::kButtonColumnGap});
                menu->panel = frame.panel;
                // The title can be used without a check because Build was given a text for it;
                // with an empty one it would be null.
                menu->panelTop = {frame.title->GetNode(), body};
                return frame.root;
            }};
}

// The body is 890 high, so top is 445. From there the picture, the message, the amount and the
// button follow at fixed distances, the button's centre at -275.
engine::Template RewardPopups::DailyGift() {
    return {"DailyGift", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "DailyGift", {900, 1040}, N_("Daily gift"), true);
                PopUp* popup = frame.popup;
                // Paused, so no clock tick opens a second gift while this one is up; however it
                // closes, the gold is given.
                popup->pauseEverything = true;
                popup->_touchOutsideToRemove = true;
                popup->allowOtherPopupsOnTop = false;
                // The leading :: is needed: inside this function the plain name means the function
                // itself and not the component.
                auto* gift = frame.root->AddComponent<::DailyGift>();

                Node* body = frame.body;
                const float top = body->Size().y / 2;
                // Added before the gift so that the rays lie behind it, centred 10 units higher.
                Authoring::AddImage(Authoring::Place(body, "Rays", {0.5f, 0.5f}, {0, top - 190}, {520, 520}),
                                    Authoring::ContentSprite("ui/gift_rays.png"), Palette::kGold, false);
                Authoring::AddImage(Authoring::Place(body, "Gift", {0.5f, 0.5f}, {0, top - 200}, {320, 320}),
                                    Authoring::ContentSprite("ui/gift.png"), engine::Color::White(), false);
                PopupBuilder::AddLabel(body, "Message", {0, top - 420}, {780, 80}, N_("Here is your gold for today!"),
                                       Palette::kBodySize, Palette::kBody);
                Node* amount = AddBand(body, "Reward", {0, top - 540}, {500, 130}, Palette::kRow);
                // A number the gift counts up: no text to translate.
                gift->rewardAmountLabel = Authoring::AddValueText(
                    Authoring::Place(amount, "Amount", {0.5f, 0.5f}, {-40, 4}, {260, 130}), "0", 84, kGoldText,
                    engine::TextAnchor::MiddleCenter, true);
                PopupBuilder::AddLabel(amount, "Unit", {150, 0}, {190, 130}, N_("gold"), Palette::kBodySize,
                                       Palette::kBody);
                auto* collect = PopupBuilder::AddButton(body, "Collect", {0, top - 720}, {520, Palette::kButtonHeight},
                                                        N_("Collect"));
                // Collecting does no more than close the popup, the same as the close button, so
                // nothing about the gold may depend on this button being the one pressed.
                collect->onClick.Subscribe([popup] { popup->ClosePopup(); });
                return frame.root;
            }};
}
