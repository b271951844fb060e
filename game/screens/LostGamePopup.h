#pragma once
// Tells the player that the table can no longer be won, offering to undo the last move or
// to deal a new game.
#include "engine/core/Template.h"

class GameManager;

namespace LostGamePopup {
engine::Template Template(GameManager* game);
}  // namespace LostGamePopup
