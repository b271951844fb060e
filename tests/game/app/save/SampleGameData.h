#pragma once
// A played record with what the file forms must carry: non-ASCII text, a selected theme that
// is also in its owned list, the largest gold, no daily gift yet. The .NET program of the
// interop tests builds the same values.
#include "game/app/GameData.h"

inline GameData SampleGameData() {
    GameData data = GameData::WithoutThemes();
    data.appBuildVersion = "2.4.1";
    data.sfxVolume = 0.8f;
    data.musicVolume = 0.35f;
    data.ldb_playerName = "Zoë Ærøskøbing 🂡";
    data.ldb_secretCode = "Ωmega-42";
    data.bestScore = 1234;
    data.totalWins = 56;
    data.goldAmount = 2147483647;
    data.autoHintEnabled = true;
    data.autoCompleteEnabled = false;
    data.tapToMoveEnabled = true;
    data.currentLanguage = SystemLanguage::Russian;
    data.tutorialShown = true;
    data.selectedTheme_Background = "Green Felt";
    data.selectedTheme_Cards = "Классика";
    data.unlockedThemes_Backgrounds = {"Green Felt", "Blue", "Рубин"};
    data.unlockedThemes_Cards = {"Классика", "Neon"};
    return data;
}
