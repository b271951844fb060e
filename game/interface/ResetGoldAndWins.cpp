/*
 * Clears gold, wins and theme ownership directly in GDManager's fields, so a press takes effect
 * without confirmation.
 */
#include "game/interface/ResetGoldAndWins.h"

#include "engine/core/Node.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/app/Theme_Background.h"
#include "game/app/Theme_Card.h"

void ResetGoldAndWins::Start() {
    if (!MyDef::ENABLE_developmentMode) GetNode()->Destroy();
}

void ResetGoldAndWins::OnButtonPressed_Reset() {
    GDManager* gd = GDManager::Instance();
    gd->goldAmount = 0;
    gd->totalWins = 0;
    // The first configured theme becomes the selected one; with an empty list front() would be
    // undefined behaviour, so the selection is left alone.
    if (!Theme_Background::Configured().empty()) gd->selectedTheme_Background = Theme_Background::Configured().front()->name;
    if (!Theme_Card::Configured().empty()) gd->selectedTheme_Cards = Theme_Card::Configured().front()->name;
    gd->unlockedThemes_Backgrounds = Theme_Background::DefaultUnlocked();
    gd->unlockedThemes_Cards = Theme_Card::DefaultUnlocked();
}
