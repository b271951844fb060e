#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>  // ALC_SOFT_loopback, ALC_SOFT_pause_device

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {

struct OpenAlAudioBackend::State {
    static constexpr int kLoopbackRate = 44100;
    // A long stall is not worth mixing in full; voices then end a little late.
    static constexpr float kMaxMixSeconds = 0.5f;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<float> mix;

    struct Buffer {
        ALuint name = 0;
        std::weak_ptr<const AudioClip> clip;
        int users = 0;
    };
    std::map<std::uint64_t, Buffer> buffers;  // by clip id
    struct Voice {
        ALuint source = 0;
        std::uint64_t clipId = 0;
    };
    std::map<VoiceId, Voice> voices;
    VoiceId lastId = 0;

    bool OpenDefault() {
        device = alcOpenDevice(nullptr);
        if (!device) return false;
        context = alcCreateContext(device, nullptr);
        return MakeContextCurrent("default device");
    }

    bool OpenLoopback() {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            Log::Error("Audio: OpenAL has no loopback device; sound is off");
            return false;
        }
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = openLoopback ? openLoopback(nullptr) : nullptr;
        if (!device || !renderSamples) {
            Log::Error("Audio: cannot open OpenAL's loopback device; sound is off");
            return false;
        }
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
        context = alcCreateContext(device, attributes);
        loopback = true;
        return MakeContextCurrent("loopback device");
    }

    bool MakeContextCurrent(const char* what) {
        if (context && alcMakeContextCurrent(context)) {
            // Pan is a position on a unit circle around a listener that hears no distance.
            alDistanceModel(AL_NONE);
            return true;
        }
        Log::Error(std::string("Audio: cannot create an OpenAL context on the ") + what);
        Close();
        return false;
    }

    void Close() {
        for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
        voices.clear();
        for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    ALuint BufferFor(const AudioClipPtr& clip) {
        auto it = buffers.find(clip->Id());
        if (it == buffers.end()) {
            // 16-bit is the format every OpenAL has.
            std::vector<ALshort> pcm(clip->Samples().size());
            std::transform(clip->Samples().begin(), clip->Samples().end(), pcm.begin(), [](float s) {
                return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            });
            Buffer buffer;
            buffer.clip = clip;
            alGenBuffers(1, &buffer.name);
            alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->SampleRate());
            it = buffers.emplace(clip->Id(), buffer).first;
        }
        ++it->second.users;
        return it->second.name;
    }

    void ReleaseBuffer(std::uint64_t clipId) {
        auto it = buffers.find(clipId);
        if (it == buffers.end()) return;
        // A clip still alive is likely to play again; keep its buffer until the clip goes.
        if (--it->second.users > 0 || !it->second.clip.expired()) return;
        alDeleteBuffers(1, &it->second.name);
        buffers.erase(it);
    }

    void ReleaseBuffersOfGoneClips() {
        std::erase_if(buffers, [](auto& entry) {
            if (entry.second.users > 0 || !entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    static void Apply(ALuint source, const VoiceSettings& s) {
        alSourcef(source, AL_GAIN, std::max(0.0f, s.gain));
        // OpenAL refuses a pitch of 0 or less.
        alSourcef(source, AL_PITCH, std::max(0.01f, s.pitch));
        alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        const float pan = std::clamp(s.pan, -1.0f, 1.0f);
        alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }

    const Voice* Find(VoiceId id) const {
        auto it = voices.find(id);
        return it == voices.end() ? nullptr : &it->second;
    }
};

OpenAlAudioBackend::OpenAlAudioBackend(Output output) : _state(std::make_unique<State>()) {
    if (output == Output::DefaultDevice) {
        if (_state->OpenDefault()) return;
        Log::Info("Audio: no sound device; playing on silently through OpenAL's loopback device");
    }
    _state->OpenLoopback();
}

OpenAlAudioBackend::~OpenAlAudioBackend() { _state->Close(); }

bool OpenAlAudioBackend::IsOpen() const { return _state->context != nullptr; }
bool OpenAlAudioBackend::IsLoopback() const { return _state->loopback; }

VoiceId OpenAlAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!clip || !IsOpen()) return 0;
    State::Voice voice;
    voice.clipId = clip->Id();
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_state->BufferFor(clip)));
    State::Apply(voice.source, settings);
    alSourcePlay(voice.source);
    if (ALenum error = alGetError(); error != AL_NO_ERROR)
        Log::Error("Audio: OpenAL error " + std::to_string(error) + " playing '" + clip->Name() + "'");
    const VoiceId id = ++_state->lastId;
    _state->voices[id] = voice;
    return id;
}

void OpenAlAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (const auto* v = _state->Find(voice)) State::Apply(v->source, settings);
}

void OpenAlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const auto* v = _state->Find(voice);
    if (!v) return;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(v->source);
    if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    auto it = _state->voices.find(voice);
    if (it == _state->voices.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    _state->ReleaseBuffer(it->second.clipId);
    _state->voices.erase(it);
}

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
    const auto* v = _state->Find(voice);
    if (!v) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlAudioBackend::Position(VoiceId voice) const {
    const auto* v = _state->Find(voice);
    if (!v) return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioBackend::Advance(float unscaledDt) {
    _state->ReleaseBuffersOfGoneClips();
    if (!_state->loopback || !_state->device) return;
    const float seconds = std::clamp(unscaledDt, 0.0f, State::kMaxMixSeconds);
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * State::kLoopbackRate));
    _state->mix.resize(static_cast<std::size_t>(frames) * 2);
    if (frames > 0) _state->renderSamples(_state->device, _state->mix.data(), frames);
}

void OpenAlAudioBackend::SetDevicePaused(bool paused) {
    if (!_state->device || _state->loopback || !alcIsExtensionPresent(_state->device, "ALC_SOFT_pause_device"))
        return;
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_state->device, name));
    if (call) call(_state->device);
}

const std::vector<float>& OpenAlAudioBackend::LastMix() const { return _state->mix; }

}  // namespace engine
