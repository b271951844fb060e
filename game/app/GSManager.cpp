#include "game/app/GSManager.h"

#include "engine/audio/AudioTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRegistry.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"

void GSManager::OnInitialized() {
    MySingleton<GSManager>::OnInitialized();
    sfxSource = GetNode()->AddComponent<engine::AudioSource>();
    musicSource = GetNode()->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
}

// ---- music ----

void GSManager::OnNewSceneLoaded(const std::optional<std::string>& loadedSceneName) {
    GSManager* self = Instance();
    GDManager* gd = GDManager::Instance();
    const GameConfig* config = GameConfig::Instance();
    if (!self || !gd || !config) return;  // the services are gone: the app is closing
    const float volume = gd->musicVolume;
    if (loadedSceneName)
        for (const SceneMusicCombo& combo : config->scenesMusicList)
            if (combo.scene == *loadedSceneName) {
                self->PlayMusic(combo.music, volume, true, 1, 0, true, SCENE_MUSIC_FADE_DURATION);
                return;
            }
    // An index outside the pool, such as -1, or 3 with three tracks, falls back to the default
    // track, which loops. A pool track is played with repeat false, or the waiting routine would
    // not see it end.
    const int index = gd->randomMusicIndex;
    if (index < 0 || index >= static_cast<int>(config->randomMusic.size()))
        self->PlayMusic(config->defaultMenuMusic, volume, true, 1, 0, true, SCENE_MUSIC_FADE_DURATION);
    else
        self->PlayMusic(config->randomMusic[static_cast<std::size_t>(index)], volume, false, 1, 0, true,
                        SCENE_MUSIC_FADE_DURATION);
}

void GSManager::PlaySceneMusic() {
    const engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
    OnNewSceneLoaded(active ? std::optional<std::string>(active->Name()) : std::nullopt);
}

void GSManager::PlayMusic(engine::AudioClipPtr clip, float volume, bool repeat, float pitch, float pan, bool fadeIn,
                          float fadeDuration) {
    if (volume < 0) volume = GDManager::Instance()->musicVolume;
    musicSource->volume = volume;
    musicSource->loop = repeat;
    musicSource->pitch = pitch;
    musicSource->panStereo = pan;
    if (clip == musicSource->clip && musicSource->isPlaying() && volume > 0) return;
    if (volume <= 0) {
        StopMusic(false);
        return;
    }
    // A missing track was logged when it was loaded; the player logs that it has nothing to
    // play, and the next-track routine moves on.
    _musicStopped = false;
    musicSource->clip = clip;
    engine::TweenRegistry::Current().Kill(musicSource);
    // Silent from its first sample when it fades in: a real device may mix before the frame ends.
    if (fadeIn) musicSource->volume = 0;
    musicSource->Play();
    StartCoroutine(PlayAnotherMusicWhenCurrentEnds());
    if (fadeIn) SetMusicVolume(volume, true, fadeDuration);
}

void GSManager::SetMusicVolume(float volume, bool withFade, float fadeDuration) {
    engine::TweenRegistry::Current().Kill(musicSource);
    if (!withFade) {
        musicSource->volume = volume;
        return;
    }
    engine::DOFade(musicSource, volume, fadeDuration)->SetEase(engine::Ease::Linear)->SetUpdate(true);
}

void GSManager::StopMusic(bool fadeOut, float fadeDuration) {
    if (!musicSource->isPlaying() || !musicSource->clip) return;
    engine::TweenRegistry::Current().Kill(musicSource);
    if (fadeOut) {
        engine::DOFade(musicSource, 0, fadeDuration)->OnComplete([this] { StopMusic(false); });
        return;
    }
    musicSource->Stop();
    // A track of the pool cut short is done with: music that comes back plays the next one.
    const auto& pool = GameConfig::Instance()->randomMusic;
    GDManager* gd = GDManager::Instance();
    if (gd && gd->randomMusicIndex >= 0 && gd->randomMusicIndex < static_cast<int>(pool.size()) &&
        pool[static_cast<std::size_t>(gd->randomMusicIndex)] == musicSource->clip)
        gd->randomMusicIndex = DrawNextRandomTrack(gd->randomMusicIndex, static_cast<int>(pool.size()));
    musicSource->clip = nullptr;
    _musicStopped = true;
}

void GSManager::PauseMusic() { musicSource->Pause(); }

void GSManager::UnPauseMusic() { musicSource->UnPause(); }

engine::Routine GSManager::PlayAnotherMusicWhenCurrentEnds() {
    do {
        co_await engine::WaitForSecondsRealtime{NEXT_TRACK_CHECK_INTERVAL};
    } while (musicSource->isPlaying());
    // Stopped on purpose (music off, volume 0): the pool has moved on already, and music comes
    // back when it is asked for.
    if (_musicStopped) co_return;
    const auto& pool = GameConfig::Instance()->randomMusic;
    GDManager* gd = GDManager::Instance();
    if (pool.empty() || !gd) co_return;
    gd->randomMusicIndex = DrawNextRandomTrack(gd->randomMusicIndex, static_cast<int>(pool.size()));
    OnNewSceneLoaded();
}

int GSManager::DrawNextRandomTrack(int current, int poolSize) {
    // A pool of one has no other track: it plays again.
    if (poolSize == 1) return 0;
    if (current < 0 || current >= poolSize) return engine::Random::Range(0, poolSize);
    // Draws among the other tracks only: numbers from current upward move up by one. With 4 tracks
    // and current 1, a draw of 0, 1 or 2 gives 0, 2 or 3.
    const int drawn = engine::Random::Range(0, poolSize - 1);
    return drawn >= current ? drawn + 1 : drawn;
}

// ---- effects ----

void GSManager::PlaySFX(engine::AudioSource* source, engine::AudioClipPtr clip, float volume, float pitch,
                        float pan, bool repeat) {
    if (!source) {
        engine::Log::Error("GSManager.PlaySFX: no player given for '" + (clip ? clip->Name() : std::string()) + "'");
        return;
    }
    if (clip && clip != source->clip) source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->panStereo = pan;
    source->loop = repeat;
    source->Play();
}

void GSManager::PlaySFX(engine::AudioClipPtr clip, float volume, float pitch, float pan, bool repeat) {
    if (!clip) {
        engine::Log::Error("GSManager.PlaySFX: no clip to play");
        return;
    }
    engine::Node* player = GetNode()->CreateChild("OneShot " + clip->Name());
    auto* source = player->AddComponent<engine::AudioSource>();
    source->pitch = pitch;
    source->panStereo = pan;
    source->loop = repeat;
    source->PlayOneShot(clip, volume);
    // The reference is weak because the node may be gone before the wait ends. A clip of 1.5 s
    // gives a wait of 1.75 s.
    StartCoroutine(DestroyWhenHeard(player->Weak(), clip->Length() + ONE_SHOT_LINGER));
}

// The clip plays in real time, so its player goes on real time too: an effect played while
// the game is paused is cleared up all the same.
engine::Routine GSManager::DestroyWhenHeard(std::weak_ptr<engine::Node> player, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (auto node = player.lock()) node->Destroy();
}
