#pragma once
// The main menu, the screen the app opens on: the title over a fan of cards, the player's gold
// and wins, and the way to play, the themes, the leaderboards, the settings and the rules.
#include "game/app/SceneNames.h"

namespace engine { class Scene; }

namespace MainMenuScreen {
inline const std::string kName = SceneNames::Main;
// The design menu's popup template, registered by name in the resources by the themes.
inline const std::string kDesignMenuResource = "MenuDesign";
void Build(engine::Scene& scene);
}  // namespace MainMenuScreen
