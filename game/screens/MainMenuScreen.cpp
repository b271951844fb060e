/*
 * Builds the main menu from code: one canvas with the themed background, the card fan, the title,
 * the gold and wins bar and the button column. Nodes are added from back to front, so the
 * background comes first and the title's shadow before its text. PlayerStatsLabels receives the
 * two number texts, and the button handlers capture nothing and call out to the popups and to the
 * start of play. The selected theme is read from GDManager during the build, so it has to be
 * loaded before Build is called.
 */
#include "game/screens/MainMenuScreen.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/interface/PlayerStatsLabels.h"
#include "game/interface/PopUp.h"
#include "game/app/Theme_Background.h"
#include "game/menus/QuitQuestion.h"
#include "game/screens/Authoring.h"
#include "game/screens/MenuTemplates.h"
#include "game/screens/NewGamePopup.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"
#include "game/screens/StatisticsPopup.h"
#include "game/screens/PublisherServices.h"
#include "game/cards/CardFanMetrics.h"

using namespace Authoring;
using engine::Color;
using engine::Node;
using engine::Vec2;
using PopupBuilder::ButtonStyle;

namespace {

constexpr float kAuthoredDragThreshold = 10;

// Four aces fanned out above the title: one upright picture, drawn fanned by the generator,
// so that its edges are as smooth as the cards' own at any scale.
void AddCardFan(Node* parent) {
    Node* fan = Place(parent, "CardFan", {0.5f, 1}, {0, -355}, {cardgen::FAN_WIDTH, cardgen::FAN_HEIGHT});
    AddImage(fan, ContentSprite("cards/classic/fan.png"), Color::White(), false);
}

// Adds one figure of the stats bar: an icon on the left, and the caption above the value beside
// it. Only the value's text is returned, as that is the part to be updated; it shows 0 until
// something writes to it.
engine::Text* AddStat(Node* bar, const std::string& name, const std::string& caption, float x, const std::string& icon,
                      Color tint) {
    Node* group = Place(bar, name, {0.5f, 0.5f}, {x, 0}, {380, 120});
    AddImage(Place(group, "Icon", {0, 0.5f}, {50, 0}, {64, 64}), ContentSprite("ui/" + icon), tint, false);
    AddText(Place(group, "Caption", {0, 0.5f}, {230, 26}, {260, 50}), caption, 32, {1, 1, 1, 0.7f},
            engine::TextAnchor::MiddleLeft);
    return AddValueText(Place(group, "Value", {0, 0.5f}, {230, -24}, {260, 56}), "0", 46, Color::White(),
                        engine::TextAnchor::MiddleLeft, true);
}

}  // namespace

void MainMenuScreen::Build(engine::Scene& scene) {
    // Without an event system the threshold is left alone and the menu is still built.
    if (auto* events = engine::EventSystem::Current()) events->dragThreshold = kAuthoredDragThreshold;

    Node* canvasNode = scene.Root()->CreateChild(MyDef::rootCanvasName);
    canvasNode->SetTag(MyDef::rootCanvasName);
    canvasNode->AddComponent<engine::Canvas>();

    auto background = Theme_Background::GetThemeByName(GDManager::Instance()->selectedTheme_Background);
    // A selected theme name that matches nothing falls back to the first configured theme. With no
    // themes at all, the picture gets a null sprite and the rest of the menu is still built.
    if (!background && !Theme_Background::Configured().empty()) background = Theme_Background::Configured().front();
    AddImage(Stretch(canvasNode, "Background"), background ? background->sprite.Load() : nullptr, Color::White(), false);

    AddCardFan(canvasNode);
    Node* title = Place(canvasNode, "Title", {0.5f, 1}, {0, -650}, {1000, 200});
    // A black copy at 35% opacity, 4 to the right and 6 down, serves as the title's shadow.
    AddValueText(Place(title, "Shadow", {0.5f, 0.5f}, {4, -6}, {1000, 200}), "FreeCell", 150, {0, 0, 0, 0.35f},
                 engine::TextAnchor::MiddleCenter, true);
    AddValueText(Place(title, "Text", {0.5f, 0.5f}, {0, 0}, {1000, 200}), "FreeCell", 150, Color::White(),
                 engine::TextAnchor::MiddleCenter, true);
    AddText(Place(canvasNode, "Subtitle", {0.5f, 1}, {0, -770}, {900, 70}), N_("Solitaire"), 52, Palette::kGold,
            engine::TextAnchor::MiddleCenter, true);

    // The bar is 820 wide: its two groups of 380, centred at -200 and 200, span -390 to -10 and 10
    // to 390.
    Node* stats = Place(canvasNode, "Stats", {0.5f, 1}, {0, -920}, {820, 130});
    auto* statsFace = AddImage(stats, ContentSprite("ui/rounded_panel.png", {72, 72, 72, 72}), {0, 0, 0, 0.35f}, false);
    statsFace->type = engine::Image::Type::Sliced;
    auto* labels = stats->AddComponent<PlayerStatsLabels>();
    // The coin wears its own colours; the trophy is drawn white to be tinted.
    labels->goldLabel = AddStat(stats, "Gold", N_("Gold"), -200, "icon_gold.png", Color::White());
    labels->winsLabel = AddStat(stats, "Wins", N_("Wins"), 200, "icon_trophy.png", Palette::kGold);

    Node* menu = Place(canvasNode, "Menu", {0.5f, 0}, {0, 530}, {700, 1000});
    const auto buttons = PopupBuilder::AddButtonColumn(
        menu, 478, 640,
        {{"Play", N_("Play")}, {"Themes", N_("Themes"), ButtonStyle::Secondary},
         {"Leaderboards", N_("Leaderboards"), ButtonStyle::Secondary},
         {"Statistics", N_("Statistics"), ButtonStyle::Secondary}, {"Settings", N_("Settings"), ButtonStyle::Secondary},
         {"HowToPlay", N_("How to play"), ButtonStyle::Secondary}});
    // The indexes follow the order of the entries above, so moving or inserting an entry means
    // renumbering these handlers.
    buttons[0]->onClick.Subscribe([] { NewGamePopup::PlayFromTheMainMenu(); });
    // This popup is asked for by name, so its template must be registered before the tap; the
    // statistics, settings and tutorial templates are made on the spot.
    buttons[1]->onClick.Subscribe([] { PopUp::ShowPopup(kDesignMenuResource); });
    buttons[2]->onClick.Subscribe([] { ButtonClickMethods::ShowAllLeaderboards(); });
    buttons[3]->onClick.Subscribe([] { ButtonClickMethods::ShowPopup(StatisticsPopup::Template()); });
    buttons[4]->onClick.Subscribe([] { ButtonClickMethods::ShowPopup(MenuTemplates::Settings()); });
    buttons[5]->onClick.Subscribe([] { ButtonClickMethods::ShowPopup(MenuTemplates::Tutorial()); });
    canvasNode->AddComponent<QuitQuestion>();
    // The app opens here: the publisher's bridge starts with it (the game screen's copies go).
    PublisherServices::Place(scene);
}
