#include "game/screens/AuthoredContent.h"

#include <cstdio>

#include "engine/core/SceneManager.h"
#include "game/app/GameConfig.h"
#include "game/screens/AlertTemplates.h"
#include "game/screens/Authoring.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LeaderboardTemplates.h"

namespace {

std::shared_ptr<Theme_Background> Background(const std::string& name, ThemeType type, int price,
                                             const std::string& picture) {
    auto t = std::make_shared<Theme_Background>();
    t->name = name;
    t->type = type;
    t->price = price;
    t->sprite = Authoring::ContentSprite("backgrounds/" + picture);
    return t;
}

std::shared_ptr<Theme_Card> CardDesign(const std::string& name, ThemeType type, int price,
                                       const std::string& folder) {
    auto t = std::make_shared<Theme_Card>();
    t->name = name;
    t->type = type;
    t->price = price;
    for (int i = 0; i < 52; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "cards/%s/%02d.png", folder.c_str(), i);
        t->cardSprites.push_back(Authoring::ContentSprite(file));
    }
    t->designSprite = Authoring::ContentSprite("cards/" + folder + "/design.png");
    return t;
}

std::shared_ptr<GameConfig> BuildGameConfig() {
    auto config = std::make_shared<GameConfig>();
    using BT = ThemeType;
    config->backgroundThemes = {
        Background("Green", BT::Free, 0, "green.png"),
        Background("Blue", BT::Gold, 500, "blue.png"),
        Background("Red", BT::Gold, 1000, "red.png"),
        Background("Wood", BT::Wins, 10, "wood.png"),
    };
    using CT = ThemeType;
    config->cardsThemes = {
        CardDesign("Classic", CT::Free, 0, "classic"),
        CardDesign("Modern", CT::Gold, 1500, "modern"),
    };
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
    scenes.Register(GameScreen::kName, GameScreen::Build);
}
