/*
 * Gathers the assets that screens share into one singleton; for music, GSManager looks for the
 * scene's own entry first, then the random pool, then the default track.
 */
#pragma once
// The project configuration: themes, music, and the templates of the shared popups.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "game/app/GSManager.h"
#include "game/app/MySingletonAsset.h"
#include "game/app/Theme_Background.h"
#include "game/app/Theme_Card.h"

class GameConfig : public MySingletonAsset<GameConfig> {
public:
    static constexpr const char* TypeName = "GameConfig";

    std::vector<std::shared_ptr<Theme_Background>> backgroundThemes;
    std::vector<std::shared_ptr<Theme_Card>> cardsThemes;
    // GDManager's randomMusicIndex points into this list, which may be empty.
    std::vector<engine::AudioClipPtr> randomMusic;
    // Searched in order, so the first entry naming a scene wins.
    std::vector<GSManager::SceneMusicCombo> scenesMusicList;
    engine::AudioClipPtr menuClickSfx;
    engine::AudioClipPtr defaultMenuMusic;
    engine::Template allLeaderboardsTemplate;
    engine::Template singleLeaderboardTemplate;
    engine::Template playernameTemplate;
    engine::Template alertTemplate;
    engine::Template alertYesNoTemplate;
    engine::Template waitingCircleTemplate;

    void OnInitialized() override;
};
