#pragma once
// The popups of the menus, as the editor would configure them.
#include "engine/core/Template.h"

namespace MenuTemplates {
engine::Template GameMenu();     // new game, restart, deal number, statistics, settings, main menu
engine::Template PauseMenu();    // resume, restart, main menu; pauses the game
engine::Template Settings();     // switches, volumes, language
engine::Template LanguageList();
engine::Template Tutorial();     // a few pages that teach the rules
}  // namespace MenuTemplates
