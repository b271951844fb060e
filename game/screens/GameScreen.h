#pragma once
// The game screen as the editor configures it: the table, its slots, labels, buttons,
// message panels and the card template.
#include <string>

#include "engine/core/Template.h"
#include "game/app/SceneNames.h"

namespace engine { class Scene; }

namespace GameScreen {
inline const std::string kName = SceneNames::Game;
void Build(engine::Scene& scene);
// One on-table card: a picture that catches touches, with its GameCard.
engine::Template CardTemplate();
}  // namespace GameScreen
