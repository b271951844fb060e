#include "game/app/GSManager.h"

#include "engine/core/Node.h"

void GSManager::OnInitialized() {
    MySingleton<GSManager>::OnInitialized();
    sfxSource = GetNode()->AddComponent<engine::AudioSource>();
    musicSource = GetNode()->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
}

void GSManager::PlaySFX(engine::AudioSource* source, engine::AudioClipPtr clip, float volume, float pitch,
                        float pan, bool repeat) {
    if (!source) return;
    if (clip && clip != source->clip) source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->panStereo = pan;
    source->loop = repeat;
    source->Play();
}

void GSManager::PlaySFX(engine::AudioClipPtr clip, float volume, float pitch, float pan, bool repeat) {
    if (!clip) return;
    engine::Node* player = GetNode()->CreateChild("OneShot " + clip->Name());
    auto* source = player->AddComponent<engine::AudioSource>();
    source->pitch = pitch;
    source->panStereo = pan;
    source->loop = repeat;
    source->PlayOneShot(clip, volume);
    player->Destroy(clip->Length() + 0.25f);
}
