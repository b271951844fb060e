/*
 * Works out where each voice would be by arithmetic on the engine's clock, without reading a
 * sample. A voice stores the clip position at the start of its current stretch, and a query adds
 * the time since then times the pitch. A change of pitch or pause must therefore fold the elapsed
 * stretch into that stored position before the new value is written.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

double EngineTime() { return Engine::HasCurrent() ? Engine::Current().Clock().unscaledTime : 0.0; }

}  // namespace

// Paused at 10 s and resumed at 14 s, this gives 10 throughout the pause and 11 at engine time 15.
double HeadlessAudioBackend::Now() const { return _pausedSince.value_or(EngineTime()) - _pausedSeconds; }

void HeadlessAudioBackend::SetDevicePaused(bool paused) {
    // A repeated pause must not move the moment the pause began, or the time already paused would
    // count as played.
    if (paused == _pausedSince.has_value()) return;
    if (paused) {
        _pausedSince = EngineTime();
    } else {
        _pausedSeconds += EngineTime() - *_pausedSince;
        _pausedSince.reset();
    }
}

double HeadlessAudioBackend::RawPosition(const Voice& v) const {
    if (v.paused) return v.basePosition;
    return v.basePosition + (Now() - v.segmentStart) * std::max(0.0f, v.settings.pitch);
}

bool HeadlessAudioBackend::Ended(const Voice& v) const {
    return v.finished || (!v.settings.loop && RawPosition(v) >= v.clip->Length());
}

void HeadlessAudioBackend::Rebase(Voice& v) const {
    v.basePosition = RawPosition(v);
    v.segmentStart = Now();
}

VoiceId HeadlessAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    const VoiceId id = ++_lastId;
    _voices[id] = Voice{clip, settings, false, 0, Now(), false};
    if (_listsStarts) _started.push_back({clip->Name(), settings, EngineTime()});
    return id;
}

void HeadlessAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.settings == settings) return;
    Voice& v = it->second;
    // The end is judged by the old settings, so this comes before they are replaced.
    if (Ended(v)) v.finished = true;
    else Rebase(v);
    v.settings = settings;
}

void HeadlessAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.paused == paused) return;
    // On resuming, the voice still counts as paused here, so its position stays and only the
    // stretch's start moves; the pause adds nothing.
    Rebase(it->second);
    it->second.paused = paused;
}

void HeadlessAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && !it->second.paused && !Ended(it->second);
}

float HeadlessAudioBackend::Position(VoiceId voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return 0;
    const Voice& v = it->second;
    const double length = v.clip->Length();
    if (length <= 0 || v.finished) return static_cast<float>(std::max(0.0, length));
    const double raw = RawPosition(v);
    // At raw 5 s in a 2 s clip, a looping voice is at 1 s and another at 2 s.
    return static_cast<float>(v.settings.loop ? std::fmod(raw, length) : std::min(raw, length));
}

std::vector<HeadlessAudioBackend::VoiceState> HeadlessAudioBackend::Voices() const {
    std::vector<VoiceState> out;
    for (const auto& [id, v] : _voices)
        out.push_back({id, v.clip->Name(), v.settings, v.paused, IsPlaying(id), Position(id)});
    return out;
}

int HeadlessAudioBackend::PlayingCount() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(),
                                          [this](const auto& entry) { return IsPlaying(entry.first); }));
}

}  // namespace engine
