#pragma once
// The sound manager as the game starts it, with clips of known lengths in place of the
// authored music, and two screens: one with music of its own, one that plays the pool.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/GameConfig.h"
#include "tests/support/GameTestFixture.h"

class SoundFixture : public GameTestFixture {
protected:
    static constexpr const char* MENU_SCREEN = "Menu Screen";
    static constexpr const char* PLAIN_SCREEN = "Plain Screen";

    void SetUp() override {
        GameTestFixture::SetUp();
        engine->Scenes().Register(MENU_SCREEN, [](engine::Scene&) {});
        engine->Scenes().Register(PLAIN_SCREEN, [](engine::Scene&) {});
        GameConfig* config = GameConfig::Instance();
        config->defaultMenuMusic = Clip("default", 30);
        config->scenesMusicList = {{MENU_SCREEN, Clip("menu", 30)}};
        config->randomMusic = {Clip("a", 2), Clip("b", 2), Clip("c", 2)};
        gd()->musicVolume = 0.35f;
        gd()->randomMusicIndex = 0;
        audio->ClearStarted();
    }

    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return engine::AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * 100)), 1, 100);
    }
    static GDManager* gd() { return GDManager::Instance(); }
    static GSManager* gs() { return GSManager::Instance(); }

    void Load(const std::string& screen) {
        engine->Scenes().LoadScene(screen);
        Tick();
    }
    // The music player's voice as the backend has it now.
    const engine::HeadlessAudioBackend::VoiceState* Music() const {
        _voices = audio->Voices();
        const auto* clip = gs()->musicSource->clip.get();
        for (const auto& v : _voices)
            if (clip && v.clip == clip->Name()) return &v;
        return nullptr;
    }
    std::string MusicName() const {
        const auto* music = Music();
        return music && music->playing ? music->clip : "";
    }
    float MusicGain() const { return Music() ? Music()->settings.gain : -1; }
    std::size_t OneShotPlayers() const { return gs()->GetNode()->Children().size(); }

private:
    mutable std::vector<engine::HeadlessAudioBackend::VoiceState> _voices;
};
