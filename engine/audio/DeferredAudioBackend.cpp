/*
 * Accepts sound before the real output device exists. Until Open runs, voices are only recorded
 * with their clip, settings and pause state; Open then starts them on the device, and from there
 * calls are forwarded with this class's ids translated to the device's. If the opener gives no
 * device, voices are still recorded but count as ended.
 */
#include "engine/audio/DeferredAudioBackend.h"

namespace engine {

void DeferredAudioBackend::Open() {
    if (_opened) return;
    // Set before the opener runs and kept even if it gives no device, so opening is tried only
    // once.
    _opened = true;
    _device = _opener ? _opener() : nullptr;
    _opener = nullptr;
    if (!_device) return;
    // The device is paused before any voice starts, so nothing sounds if the app is already in the
    // background.
    if (_devicePaused) _device->SetDevicePaused(true);
    for (auto& [id, voice] : _voices) {
        // A kept voice starts at its beginning with its latest settings, however long it waited.
        // Its clip is then let go, as it is needed only for this call.
        voice.onDevice = _device->Play(voice.clip, voice.settings);
        if (voice.paused) _device->SetPaused(voice.onDevice, true);
        voice.clip = nullptr;
    }
}

DeferredAudioBackend::Voice* DeferredAudioBackend::Find(VoiceId voice) {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

VoiceId DeferredAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    Voice voice{0, clip, settings, false};
    if (_device) {
        voice.onDevice = _device->Play(clip, settings);
        if (voice.onDevice == 0) return 0;
        voice.clip = nullptr;
    }
    // Callers get an id of this class, because voices can be handed out before the device has
    // given any.
    _voices.emplace(++_lastId, std::move(voice));
    return _lastId;
}

void DeferredAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    v->settings = settings;
    if (_device) _device->Change(v->onDevice, settings);
}

void DeferredAudioBackend::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v) return;
    v->paused = paused;
    if (_device) _device->SetPaused(v->onDevice, paused);
}

void DeferredAudioBackend::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    if (_device) _device->Stop(it->second.onDevice);
    _voices.erase(it);
}

// A voice still waiting for the device counts as playing unless paused; otherwise AudioSource
// would drop a waiting one-shot as finished.
bool DeferredAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (_device) return _device->IsPlaying(v->onDevice);
    // With no device to come every voice is silent and has ended.
    return !_opened && !v->paused;
}

float DeferredAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && _device ? _device->Position(v->onDevice) : 0;
}

void DeferredAudioBackend::Advance(float unscaledDt) {
    if (_device) _device->Advance(unscaledDt);
}

void DeferredAudioBackend::SetDevicePaused(bool paused) {
    _devicePaused = paused;
    if (_device) _device->SetDevicePaused(paused);
}

std::optional<double> DeferredAudioBackend::SecondsUntilService() const {
    if (_device) return _device->SecondsUntilService();
    // Kept voices start when the device opens and a stream among them then wants filling:
    // the main loop must not fall asleep for input meanwhile.
    if (!_opened && !_voices.empty()) return kSoon;
    return std::nullopt;
}

}  // namespace engine
