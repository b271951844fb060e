/*
 * Passes slider movements on to the stored volumes and rebuilds the labels from what was stored.
 * Both change handlers store first, then refresh, and only for a player's own move go on to the
 * click and the music. The labels are also rebuilt on a language change while the component is
 * enabled.
 */
#include "game/interface/SfxMusicSliders.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/GameConfig.h"

std::string SfxMusicSliders::VolumeText(float volume) {
    // 0.125 gives 12.5 and so "12%"; 0.004 gives 0.4, rounds to 0 and reads "OFF" although the
    // volume is above 0.
    const float percent = std::nearbyint(volume * 100.0f);  // the default rounding: halves to even
    if (percent <= 0) return engine::Tr("OFF");
    return std::to_string(static_cast<int>(percent)) + "%";
}

void SfxMusicSliders::Start() {
    RefreshLabels();
    GDManager* gd = GDManager::Instance();
    // While this is set, a change handler called by SetValue stops after storing and labelling, so
    // filling in the sliders neither clicks nor touches the music.
    _isSliderChangeLocal = true;
    if (soundSlider) soundSlider->SetValue(gd->SfxVolume());
    if (musicSlider) musicSlider->SetValue(gd->musicVolume);
    _isSliderChangeLocal = false;
}

void SfxMusicSliders::OnEnable() {
    _languageToken = engine::Localization::languageChanged().Subscribe([this] { RefreshLabels(); });
}

void SfxMusicSliders::OnDisable() { engine::Localization::languageChanged().Unsubscribe(_languageToken); }

void SfxMusicSliders::RefreshLabels() {
    const GDManager* gd = GDManager::Instance();
    if (soundText) soundText->SetText(engine::FillIn(engine::Tr("SOUND VOLUME: {0}"), {VolumeText(gd->SfxVolume())}));
    if (musicText) musicText->SetText(engine::FillIn(engine::Tr("MUSIC VOLUME: {0}"), {VolumeText(gd->musicVolume)}));
}

void SfxMusicSliders::OnSoundSliderChange(float value) {
    GDManager::Instance()->SetSfxVolume(value);
    RefreshLabels();
    if (_isSliderChangeLocal) return;
    Click();
}

void SfxMusicSliders::OnMusicSliderChange(float value) {
    GDManager::Instance()->musicVolume = value;
    RefreshLabels();
    if (_isSliderChangeLocal) return;
    Click();
    GSManager* sound = GSManager::Instance();
    if (value <= 0)
        sound->StopMusic(false);
    else if (sound->musicSource->isPlaying())
        sound->SetMusicVolume(value);
    else
        GSManager::PlaySceneMusic();  // back from 0: the screen's music fades in at the new level
}

void SfxMusicSliders::Click() {
    GSManager* sound = GSManager::Instance();
    const engine::AudioClipPtr& click = GameConfig::Instance()->menuClickSfx;
    // Only a click still sounding blocks a new one; when the source is playing another clip, the
    // click goes ahead.
    if (sound->sfxSource->isPlaying() && sound->sfxSource->clip == click) return;
    sound->PlaySFX(sound->sfxSource, click, 1, 1);
}
