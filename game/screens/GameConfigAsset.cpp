#include "game/screens/AuthoredContent.h"

#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/platform/Localization.h"
#include "game/app/GameConfig.h"
#include "game/screens/AlertTemplates.h"
#include "game/screens/Authoring.h"
#include "game/screens/DesignMenu.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/WhatsNewPopup.h"
#include "game/screens/LeaderboardTemplates.h"

namespace {

std::shared_ptr<Theme_Background> Background(const std::string& name, const std::string& caption, ThemeType type,
                                             int price, const std::string& picture) {
    auto t = std::make_shared<Theme_Background>();
    t->name = name;
    t->caption = caption;
    t->type = type;
    t->price = price;
    t->sprite = ThemePicture(Authoring::ContentPath("backgrounds/" + picture));
    return t;
}

std::shared_ptr<Theme_Card> CardDesign(const std::string& name, const std::string& caption, ThemeType type,
                                       int price, const std::string& folder) {
    auto t = std::make_shared<Theme_Card>();
    t->name = name;
    t->caption = caption;
    t->type = type;
    t->price = price;
    for (int i = 0; i < 52; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "cards/%s/%02d.png", folder.c_str(), i);
        t->cardSprites.emplace_back(Authoring::ContentPath(file));
    }
    t->designSprite = ThemePicture(Authoring::ContentPath("cards/" + folder + "/design.png"));
    return t;
}

// The menus have their own piece; the table draws from the pool. A track that is missing
// has been logged and is left out, so the pool holds only what can play.
void AddMusic(GameConfig& config) {
    config.defaultMenuMusic = Authoring::ContentMusic("menu.ogg");
    config.scenesMusicList = {{"Main", config.defaultMenuMusic}};
    for (const char* track : {"game_1.ogg", "game_2.ogg", "game_3.ogg"})
        if (engine::AudioClipPtr clip = Authoring::ContentMusic(track)) config.randomMusic.push_back(clip);
}

std::shared_ptr<GameConfig> BuildGameConfig() {
    auto config = std::make_shared<GameConfig>();
    using BT = ThemeType;
    // A win pays about 30 to 100 gold and the daily gift 50 to 149: a player who wins a few
    // games a day can buy a gold theme every few days, and the wins themes follow the same pace.
    config->backgroundThemes = {
        Background("Green", N_("Green felt"), BT::Free, 0, "green.png"),
        Background("Slate", N_("Slate"), BT::Free, 0, "slate.png"),
        Background("Blue", N_("Blue felt"), BT::Gold, 500, "blue.png"),
        Background("Red", N_("Red felt"), BT::Gold, 1000, "red.png"),
        Background("Wood", N_("Wood"), BT::Wins, 10, "wood.png"),
        Background("Marble", N_("Marble"), BT::Gold, 1250, "marble.png"),
        Background("Night", N_("Night sky"), BT::Wins, 25, "night.png"),
        Background("Leather", N_("Leather"), BT::Gold, 1500, "leather.png"),
    };
    using CT = ThemeType;
    // The large-index design took the place of the one named "Modern": saved data that owns or
    // selects that name keeps it.
    config->cardsThemes = {
        CardDesign("Classic", N_("Classic"), CT::Free, 0, "classic"),
        CardDesign("Modern", N_("Large index"), CT::Free, 0, "large"),
        CardDesign("FourColour", N_("Four colours"), CT::Gold, 750, "fourcolour"),
        CardDesign("Midnight", N_("Midnight"), CT::Gold, 1000, "midnight"),
        CardDesign("Minimal", N_("Minimal"), CT::Wins, 20, "minimal"),
        CardDesign("Vintage", N_("Vintage"), CT::Gold, 1500, "vintage"),
    };
    AddMusic(*config);
    config->menuClickSfx = Authoring::ContentSound("button_click.wav");
    config->alertTemplate = AlertTemplates::Alert();
    config->alertYesNoTemplate = AlertTemplates::AlertYesNo();
    config->waitingCircleTemplate = AlertTemplates::WaitingCircle();
    config->playernameTemplate = LeaderboardTemplates::PlayerName();
    config->allLeaderboardsTemplate = LeaderboardTemplates::AllLeaderboards();
    config->singleLeaderboardTemplate = LeaderboardTemplates::SingleLeaderboard();
    return config;
}

}  // namespace

void AuthoredContent::Register(engine::SceneManager& scenes) {
    Resources::Register<GameConfig>(GameConfig::TypeName, BuildGameConfig);
    scenes.Register(MainMenuScreen::kName, MainMenuScreen::Build);
    WhatsNewPopup::Register();
    Resources::Register<engine::Template>(DesignMenu::kResourceName,
                                          [] { return std::make_shared<engine::Template>(DesignMenu::Template()); });
    scenes.Register(GameScreen::kName, GameScreen::Build);
}
