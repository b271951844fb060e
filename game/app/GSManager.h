#pragma once
// The sound service: one music player, one shared effects player, and throw-away players
// for one-shot effects so that overlapping effects never cut each other off.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/app/MySingleton.h"

class GSManager : public MySingleton<GSManager> {
public:
    static constexpr const char* TypeName = "GSManager";

    struct SceneMusicCombo {
        std::string scene;
        engine::AudioClipPtr music;
    };

    engine::AudioSource* sfxSource = nullptr;
    engine::AudioSource* musicSource = nullptr;

    // Plays on the given player, cutting off what it played.
    void PlaySFX(engine::AudioSource* source, engine::AudioClipPtr clip = nullptr, float volume = 1,
                 float pitch = 1, float pan = 0, bool repeat = false);
    // Plays once on a new player that is removed 0.25 s after the clip ends.
    void PlaySFX(engine::AudioClipPtr clip, float volume = 1, float pitch = 1, float pan = 0,
                 bool repeat = false);

protected:
    void OnInitialized() override;
};
