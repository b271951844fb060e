#pragma once
// Where sound goes. Audio sources talk to the current backend through voices: one playing
// instance of a clip with its own gain, pitch, pan and looping. A voice that has ended stays
// known (not playing) until it is stopped, so its owner can still ask about it.
#include <cstdint>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is never a voice

struct VoiceSettings {
    float gain = 1;   // final loudness, listener volume included
    float pitch = 1;  // playback speed
    float pan = 0;    // -1 left … 1 right
    bool loop = false;
    constexpr bool operator==(const VoiceSettings&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend();  // stops being current

    // The backend sources play on: the one made current, else a silent headless one.
    static AudioBackend& Current();
    void MakeCurrent();

    // Starts the clip from its beginning.
    virtual VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Ends the voice and forgets it.
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice has ended, while it is paused and for unknown voices.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float Position(VoiceId voice) const = 0;
    // Once a frame with the real time that passed.
    virtual void Advance(float unscaledDt) { (void)unscaledDt; }
    // The whole output stops while the app is in the background: nothing sounds and no voice
    // moves on, so none ends there.
    virtual void SetDevicePaused(bool paused) = 0;
    // How long an idle main loop may sleep before Advance must run again (streams to refill);
    // none when the backend can wait for ever.
    virtual std::optional<double> SecondsUntilService() const { return std::nullopt; }
};

}  // namespace engine
