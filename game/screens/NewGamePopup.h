#pragma once
// The main menu's Play: a game to go on with is resumed at once; otherwise the player picks the
// difficulty of the new game first (kept for the next ones).
#include "engine/core/Template.h"

namespace NewGamePopup {
engine::Template Template();
// Straight to the table when a game waits there (in progress, asked for at launch, or the first
// launch's, whose tutorial comes first); else the popup.
void PlayFromTheMainMenu();
}  // namespace NewGamePopup
