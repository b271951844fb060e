/*
 * Plays one main clip and a number of one-shots as voices of the current backend, remembering only
 * their ids. Play and PlayOneShot start voices, Sync pushes the current field values to them every
 * frame and lets finished one-shots go, and Stop clears everything. Stop resets the ids, so the
 * repeated calls from disabling, destroying and the destructor do no harm.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

// The clamp comes before the listener's volume: volume 0.8 at scale 2 gives 1.6, cut to 1, and a
// listener at 0.5 makes that 0.5 and not 0.8.
VoiceSettings AudioSource::SettingsFor(float volumeScale, bool looping) const {
    const float listener = ignoreListenerVolume ? 1.0f : AudioListener::Volume();
    return {std::clamp(volume * volumeScale, 0.0f, 1.0f) * listener, pitch, std::clamp(panStereo, -1.0f, 1.0f),
            looping};
}

bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Error(std::string("AudioSource.") + operation + ": the player on '" +
               (GetNode() ? GetNode()->Path() : std::string("?")) + "' is not active");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // Stopping before the clip check means that Play without a clip still silences the old sound.
    // It also clears `_paused` for the new voice.
    Stop();
    if (!clip) {
        Log::Error("AudioSource.Play: no clip on '" + GetNode()->Path() + "'");
        return;
    }
    _voice = AudioBackend::Current().Play(clip, SettingsFor(1, loop));
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!shot) {
        Log::Error("AudioSource.PlayOneShot: no clip given on '" + GetNode()->Path() + "'");
        return;
    }
    // The scale is kept with the id so that Sync can work out the gain again when `volume`
    // changes. An id of 0 means nothing started, so nothing is kept.
    if (VoiceId id = AudioBackend::Current().Play(shot, SettingsFor(volumeScale, false)))
        _oneShots.push_back({id, volumeScale});
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    if (_voice) backend.Stop(_voice);
    for (const OneShot& shot : _oneShots) backend.Stop(shot.voice);
    _voice = 0;
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    if (_paused) return;
    AudioBackend& backend = AudioBackend::Current();
    if (_voice) backend.SetPaused(_voice, true);
    for (const OneShot& shot : _oneShots) backend.SetPaused(shot.voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    AudioBackend& backend = AudioBackend::Current();
    if (_voice) backend.SetPaused(_voice, false);
    for (const OneShot& shot : _oneShots) backend.SetPaused(shot.voice, false);
    _paused = false;
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = AudioBackend::Current();
    if (_voice && backend.IsPlaying(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

float AudioSource::time() const { return _voice ? AudioBackend::Current().Position(_voice) : 0.0f; }

// The main voice is kept after it ends, so time() can still ask about it until Stop or the next
// Play.
void AudioSource::Sync() {
    AudioBackend& backend = AudioBackend::Current();
    if (_voice) backend.Change(_voice, SettingsFor(1, loop));
    // Finished one-shots are let go; a paused one is kept for UnPause.
    std::erase_if(_oneShots, [&](const OneShot& shot) {
        // Paused voices report that they are not playing, so without the `_paused` test they would
        // be dropped as finished.
        if (_paused || backend.IsPlaying(shot.voice)) return false;
        // The backend remembers an ended voice until it is stopped, so this call is needed to
        // release it.
        backend.Stop(shot.voice);
        return true;
    });
    for (const OneShot& shot : _oneShots) backend.Change(shot.voice, SettingsFor(shot.volumeScale, false));
}

void AudioSource::LateUpdate() { Sync(); }
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
