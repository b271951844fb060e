#pragma once
// The sound service: one music player, one shared effects player, and throw-away players
// for one-shot effects so that overlapping effects never cut each other off. Each screen
// gets its music when it has loaded: its own track, or one from the random pool, which moves
// on to another track by itself when one ends.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "game/app/MyDef.h"
#include "game/app/MySingleton.h"

class GSManager : public MySingleton<GSManager> {
public:
    static constexpr const char* TypeName = "GSManager";
    // Screen music fades in over this long.
    static constexpr float SCENE_MUSIC_FADE_DURATION = 1.0f;
    static constexpr float NEXT_TRACK_CHECK_INTERVAL = 0.5f;
    static constexpr float ONE_SHOT_LINGER = 0.25f;

    struct SceneMusicCombo {
        std::string scene;
        engine::AudioClipPtr music;
    };

    engine::AudioSource* sfxSource = nullptr;
    engine::AudioSource* musicSource = nullptr;

    // Starts the music of the screen named (none: the current track of the random pool).
    static void OnNewSceneLoaded(const std::optional<std::string>& loadedSceneName = std::nullopt);
    // Starts the music of the screen shown now, as when it loaded (music switched back on).
    static void PlaySceneMusic();

    // A negative volume is the saved music volume. The same clip already playing at a volume
    // above 0 goes on without restarting.
    void PlayMusic(engine::AudioClipPtr clip, float volume = -1, bool repeat = true, float pitch = 1, float pan = 0,
                   bool fadeIn = false, float fadeDuration = MyDef::defaultMusicFadeDuration);
    // A fade runs on real time, so it goes on while the game is paused.
    void SetMusicVolume(float volume, bool withFade = false, float fadeDuration = MyDef::defaultMusicFadeDuration);
    // A fade-out runs on the game's time and unloads the clip when it ends. A track of the
    // random pool that is stopped moves the pool on to its next track.
    void StopMusic(bool fadeOut = false, float fadeDuration = MyDef::defaultMusicFadeDuration);
    void PauseMusic();
    void UnPauseMusic();

    // Plays on the given player, cutting off what it played.
    void PlaySFX(engine::AudioSource* source, engine::AudioClipPtr clip = nullptr, float volume = 1,
                 float pitch = 1, float pan = 0, bool repeat = false);
    // Plays once on a new player that is removed 0.25 s after the clip ends.
    void PlaySFX(engine::AudioClipPtr clip, float volume = 1, float pitch = 1, float pan = 0,
                 bool repeat = false);

    // Every half second of real time: once the music has stopped, the next random track.
    engine::Routine PlayAnotherMusicWhenCurrentEnds();

protected:
    void OnInitialized() override;

private:
    static int DrawNextRandomTrack(int current, int poolSize);
    bool _musicStopped = false;  // by StopMusic, until the next track starts
    engine::Routine DestroyWhenHeard(std::weak_ptr<engine::Node> player, float seconds);
};
