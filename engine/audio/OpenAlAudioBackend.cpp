/*
 * Plays voices on OpenAL sources, fed either from a 16-bit buffer shared by the voices of a
 * decoded clip or from four blocks of the voice's own that are refilled from a stream. Play sets
 * up the source and files it under a new id, which the other calls look up; Stop frees what Play
 * took. Streams depend on Advance being called regularly, since it alone refills their queues
 * after the start. On the loopback device Advance also does the mixing. An AL call needs a current
 * context, so Play creates no voice until one is open.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>  // ALC_SOFT_loopback, ALC_SOFT_pause_device

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>

#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

#if defined(FREECELL_OPENAL_SONAME)
// OpenAL is loaded with the sound device, after the first frame, instead of by the program's
// loader before it. These pointers take the names of the functions they stand for, so the
// calls below read the same in a build that links OpenAL (Android) and calls them directly.
#define FREECELL_OPENAL_FUNCTIONS(F) \
    F(alcOpenDevice) \
    F(alcCreateContext) \
    F(alcMakeContextCurrent) \
    F(alcDestroyContext) \
    F(alcCloseDevice) \
    F(alcIsExtensionPresent) \
    F(alcGetProcAddress) \
    F(alDistanceModel) \
    F(alGetError) \
    F(alGenBuffers) \
    F(alDeleteBuffers) \
    F(alBufferData) \
    F(alGenSources) \
    F(alDeleteSources) \
    F(alSourcei) \
    F(alSourcef) \
    F(alSource3f) \
    F(alGetSourcei) \
    F(alGetSourcef) \
    F(alSourcePlay) \
    F(alSourcePause) \
    F(alSourceStop) \
    F(alSourceQueueBuffers) \
    F(alSourceUnqueueBuffers)
// Declared in this namespace, each pointer hides the global function of the same name from the
// unqualified calls below. decltype only names the function's type and so needs no symbol to link
// against.
#define FREECELL_OPENAL_POINTER(name) decltype(&::name) name = nullptr;
FREECELL_OPENAL_FUNCTIONS(FREECELL_OPENAL_POINTER)
#undef FREECELL_OPENAL_POINTER

bool OpenAlLoaded() {
    // The first call settles the result for good: a failed load is not tried again.
    static const bool loaded = [] {
        const auto library = SharedLibrary::Open(FREECELL_OPENAL_SONAME);
#define FREECELL_OPENAL_RESOLVE(name) && library->Resolve(#name, name)
        // Expands to a chain of && terms, one for each listed function, so a single missing one
        // makes the whole load fail.
        return library FREECELL_OPENAL_FUNCTIONS(FREECELL_OPENAL_RESOLVE);
#undef FREECELL_OPENAL_RESOLVE
    }();
    return loaded;
}
#undef FREECELL_OPENAL_FUNCTIONS
#else
bool OpenAlLoaded() { return true; }
#endif

}  // namespace

// Owns the OpenAL objects. The maps must agree with them: a shared buffer's `users` counts the
// voices whose source holds it, and a streamed voice's `queuedFrames` has one entry for each block
// in its source's queue.
struct OpenAlAudioBackend::State {
    static constexpr int kLoopbackRate = OpenAlAudioBackend::kLoopbackRate;
    // A long stall is not worth mixing in full; voices then end a little late.
    static constexpr float kMaxMixSeconds = 0.5f;
    // A streamed voice keeps this many blocks queued: about 0.75 s of 44.1 kHz sound ahead,
    // refilled every frame, in 128 KiB of stereo.
    static constexpr int kStreamBuffers = 4;
    static constexpr std::size_t kStreamFrames = 8192;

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
        // Streamed clips only:
        AudioClipPtr clip;
        std::unique_ptr<AudioStream> stream;
        std::array<ALuint, kStreamBuffers> streamBuffers{};
        std::deque<std::size_t> queuedFrames;  // of each queued block, oldest first
        // Position adds this to the offset in the queue, as OpenAL forgets a block once it is
        // unqueued.
        std::size_t framesDone = 0;             // played from blocks already unqueued
        bool loop = false;
        bool paused = false;
        bool Streamed() const { return stream != nullptr; }
    };
    std::map<VoiceId, Voice> voices;
    VoiceId lastId = 0;
    std::vector<ALshort> streamBlock;
    bool devicePaused = false;

    bool OpenDefault() {
        if (!OpenAlLoaded()) return false;
        device = alcOpenDevice(nullptr);
        if (!device) return false;
        context = alcCreateContext(device, nullptr);
        return MakeContextCurrent("default device");
    }

    bool OpenLoopback() {
        if (!OpenAlLoaded()) return false;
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
        // Name and value pairs ended by 0. Stereo floats fix the layout of `mix` at two values a
        // frame.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
        context = alcCreateContext(device, attributes);
        // Stays set even if the context fails, so Advance also checks the device, which Close has
        // then cleared.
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

    // Undoes everything in reverse order: sources before the buffers they hold, which OpenAL would
    // otherwise refuse to delete, then the context, which must be released before it is destroyed,
    // then the device. It may run twice, after a failed opening and again in the destructor, so
    // the pointers are cleared.
    void Close() {
        if (!OpenAlLoaded()) return;  // nothing was opened
        for (auto& [id, voice] : voices) DeleteSource(voice);
        voices.clear();
        for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    // Converts and uploads a clip on its first use and hands later voices the same buffer. Each
    // call adds a user, to be taken off by one ReleaseBuffer when the voice stops.
    ALuint BufferFor(const AudioClipPtr& clip) {
        auto it = buffers.find(clip->Id());
        if (it == buffers.end()) {
            // 16-bit is the format every OpenAL has.
            std::vector<ALshort> pcm(clip->Samples().size());
            std::transform(clip->Samples().begin(), clip->Samples().end(), pcm.begin(), [](float s) {
                // 0.5 becomes 16384, and 1.5 is clamped to 32767; unclamped, it would not fit 16
                // bits.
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

    // Deletes the buffers ReleaseBuffer kept because their clip was still alive then. One with
    // users is skipped, as a source still holds it.
    void ReleaseBuffersOfGoneClips() {
        std::erase_if(buffers, [](auto& entry) {
            if (entry.second.users > 0 || !entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    // A source must be stopped before its buffer can be detached, and its blocks must be detached
    // before they can be deleted. A decoded clip's buffer is shared and so is left to
    // ReleaseBuffer.
    static void DeleteSource(Voice& voice) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);  // unqueues a stream's blocks
        alDeleteSources(1, &voice.source);
        if (voice.Streamed()) alDeleteBuffers(kStreamBuffers, voice.streamBuffers.data());
    }

    // Decodes the next block of a streamed voice into `buffer` and queues it; false at its end.
    bool QueueBlock(Voice& voice, ALuint buffer) {
        const auto channels = static_cast<std::size_t>(voice.clip->Channels());
        // All streamed voices decode through this one block, which works because alBufferData
        // copies the samples.
        streamBlock.resize(kStreamFrames * channels);
        const std::size_t frames = voice.stream->Read(streamBlock.data(), kStreamFrames, voice.loop);
        if (frames == 0) return false;
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, streamBlock.data(),
                     static_cast<ALsizei>(frames * channels * sizeof(ALshort)), voice.clip->SampleRate());
        alSourceQueueBuffers(voice.source, 1, &buffer);
        voice.queuedFrames.push_back(frames);
        return true;
    }

    // Refills the blocks OpenAL has played; restarts a voice that ran dry after a stall.
    void Refill(Voice& voice) {
        ALint processed = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.source, 1, &buffer);
            voice.framesDone += voice.queuedFrames.front();
            voice.queuedFrames.pop_front();
            // At the stream's end nothing is queued and the buffer lies idle, until DeleteSource
            // frees it with the others.
            QueueBlock(voice, buffer);
        }
        if (voice.paused || voice.queuedFrames.empty()) return;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A source that has played its whole queue stops, and new blocks do not start it by
        // themselves.
        if (state == AL_STOPPED) alSourcePlay(voice.source);
    }

    static void Apply(ALuint source, const VoiceSettings& s, bool streamed) {
        alSourcef(source, AL_GAIN, std::max(0.0f, s.gain));
        // OpenAL refuses a pitch of 0 or less.
        alSourcef(source, AL_PITCH, std::max(0.01f, s.pitch));
        // A stream loops by reading its file again; a queue must not loop.
        alSourcei(source, AL_LOOPING, s.loop && !streamed ? AL_TRUE : AL_FALSE);
        // A pan of 0 lies straight ahead at (0, 0, -1), 1 at (1, 0, 0), and 0.6 at (0.6, 0, -0.8).
        // The clamp also keeps the root's argument from going negative.
        const float pan = std::clamp(s.pan, -1.0f, 1.0f);
        alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }

    Voice* Find(VoiceId id) {
        auto it = voices.find(id);
        return it == voices.end() ? nullptr : &it->second;
    }
    const Voice* Find(VoiceId id) const { return const_cast<State*>(this)->Find(id); }
};

OpenAlAudioBackend::OpenAlAudioBackend(Output output) : _state(std::make_unique<State>()) {
    if (output == Output::Device) _state->OpenDefault();
    else _state->OpenLoopback();
}

OpenAlAudioBackend::~OpenAlAudioBackend() { _state->Close(); }

bool OpenAlAudioBackend::IsOpen() const { return _state->context != nullptr; }
bool OpenAlAudioBackend::IsLoopback() const { return _state->loopback; }

VoiceId OpenAlAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    // 0 means no voice; real ids start at 1.
    if (!clip || !IsOpen()) return 0;
    State::Voice voice;
    voice.clipId = clip->Id();
    if (clip->IsStreamed()) {
        // Opened before any OpenAL object is made, so a failure here has nothing to clean up.
        voice.stream = AudioStream::Open(clip);
        if (!voice.stream) return 0;
        voice.clip = clip;
        voice.loop = settings.loop;
    }
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (voice.Streamed()) {
        // The queue is filled before playback starts. A clip too short for all the blocks leaves
        // the rest unused.
        alGenBuffers(State::kStreamBuffers, voice.streamBuffers.data());
        for (ALuint buffer : voice.streamBuffers)
            if (!_state->QueueBlock(voice, buffer)) break;
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_state->BufferFor(clip)));
    }
    State::Apply(voice.source, settings, voice.Streamed());
    alSourcePlay(voice.source);
    // An error is only logged; the voice still gets an id, and Stop frees it.
    if (ALenum error = alGetError(); error != AL_NO_ERROR)
        Log::Error("Audio: OpenAL error " + std::to_string(error) + " playing '" + clip->Name() + "'");
    const VoiceId id = ++_state->lastId;
    _state->voices.emplace(id, std::move(voice));
    return id;
}

void OpenAlAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    auto* v = _state->Find(voice);
    if (!v) return;
    // A stream takes this up at its next decoded block; blocks already queued play as they are.
    v->loop = settings.loop;
    State::Apply(v->source, settings, v->Streamed());
}

void OpenAlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto* v = _state->Find(voice);
    if (!v) return;
    // Kept even when the source is not playing, so that Refill does not restart a dry stream
    // during a pause.
    v->paused = paused;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(v->source);
    // Play is for a paused source only: it would start a playing or ended one from the beginning.
    if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    auto it = _state->voices.find(voice);
    if (it == _state->voices.end()) return;
    // The source goes first, since a buffer in use cannot be deleted. Streamed voices took no
    // shared buffer, so they release none.
    State::DeleteSource(it->second);
    if (!it->second.Streamed()) _state->ReleaseBuffer(it->second.clipId);
    _state->voices.erase(it);
}

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
    const auto* v = _state->Find(voice);
    if (!v) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A stream that ran dry in a stall is still playing: the next refill restarts it.
    return state == AL_PLAYING || (v->Streamed() && !v->paused && !v->queuedFrames.empty());
}

float OpenAlAudioBackend::Position(VoiceId voice) const {
    const auto* v = _state->Find(voice);
    if (!v) return 0;
    if (!v->Streamed()) {
        ALfloat seconds = 0;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    ALint offset = 0;  // frames into the oldest queued block
    alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
    // `framesDone` keeps growing as a stream loops, and the remainder brings it back into the
    // clip: 16384 played plus 1000 in a 10000-frame clip is frame 7384.
    const std::size_t frames = (v->framesDone + static_cast<std::size_t>(std::max(0, offset))) % v->clip->Frames();
    return static_cast<float>(frames) / static_cast<float>(v->clip->SampleRate());
}

void OpenAlAudioBackend::Advance(float unscaledDt) {
    _state->ReleaseBuffersOfGoneClips();
    for (auto& [id, voice] : _state->voices)
        if (voice.Streamed()) _state->Refill(voice);
    // A paused loopback device stands still as a real one does: nothing is mixed.
    if (!_state->loopback || !_state->device || _state->devicePaused) return;
    // A 2 s stall mixes 0.5 s, 22050 frames; a frame of 1/60 s mixes 735. Streams were refilled
    // above, so the mix finds their new blocks.
    const float seconds = std::clamp(unscaledDt, 0.0f, State::kMaxMixSeconds);
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * State::kLoopbackRate));
    _state->mix.resize(static_cast<std::size_t>(frames) * 2);
    if (frames > 0) _state->renderSamples(_state->device, _state->mix.data(), frames);
}

std::optional<double> OpenAlAudioBackend::SecondsUntilService() const {
    const bool streaming = std::any_of(_state->voices.begin(), _state->voices.end(),
                                       [](const auto& entry) { return entry.second.Streamed(); });
    if (!streaming) return std::nullopt;
    // A quarter of what is queued ahead.
    return 0.25 * State::kStreamBuffers * State::kStreamFrames / State::kLoopbackRate;
}

void OpenAlAudioBackend::SetDevicePaused(bool paused) {
    _state->devicePaused = paused;
    // Advance leaves early during a pause, so LastMix would otherwise keep returning the old
    // sound.
    if (paused) _state->mix.clear();
    if (!_state->device || _state->loopback || !alcIsExtensionPresent(_state->device, "ALC_SOFT_pause_device"))
        return;
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_state->device, name));
    if (call) call(_state->device);
}

const std::vector<float>& OpenAlAudioBackend::LastMix() const { return _state->mix; }

}  // namespace engine
