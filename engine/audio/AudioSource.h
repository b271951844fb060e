#pragma once
// A player attached to a node. Its settings are plain fields; changes reach the sound that
// plays at the end of the frame (LateUpdate), so a volume tween fades a playing track.
// Disabling or destroying the player silences it.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;     // 0 … 1
    float pitch = 1;      // 1 = normal speed
    float panStereo = 0;  // -1 left … 1 right
    bool loop = false;
    bool ignoreListenerVolume = false;

    // Plays `clip` from the start, cutting off what this player played (its one-shots too).
    void Play();
    // Plays `shot` once at volume × volumeScale beside whatever plays; it never loops.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (false while paused and once everything ended).
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Seconds into the clip started by Play().
    float time() const;

    ~AudioSource() override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    VoiceSettings SettingsFor(float volumeScale, bool looping) const;
    bool CanPlay(const char* operation) const;
    void Sync();
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
    bool _paused = false;
};

}  // namespace engine
