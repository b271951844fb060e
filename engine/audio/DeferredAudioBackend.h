#pragma once
// Sound whose device opens only when asked, so that opening it (tens of milliseconds, and
// megabytes of mixer) waits until the first frame is on screen. Voices started before then
// are kept and start on the device when it opens; after that every call goes through.
#include <functional>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class DeferredAudioBackend : public AudioBackend {
public:
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;
    explicit DeferredAudioBackend(Opener opener) : _opener(std::move(opener)) {}

    // Opens the device (once) and starts the voices kept until now.
    void Open();
    bool IsOpen() const { return _device != nullptr; }

    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    // A voice kept for the device plays, unless paused; none plays once a device failed.
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float unscaledDt) override;
    void SetDevicePaused(bool paused) override;
    // Soon while voices wait for the device, then the device's.
    std::optional<double> SecondsUntilService() const override;
    static constexpr double kSoon = 0.05;

private:
    struct Voice {
        VoiceId onDevice = 0;  // 0 while the device is not open
        AudioClipPtr clip;     // kept until it starts on the device
        VoiceSettings settings;
        bool paused = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const { return const_cast<DeferredAudioBackend*>(this)->Find(voice); }

    Opener _opener;
    std::unique_ptr<AudioBackend> _device;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = 0;
    bool _devicePaused = false;
    bool _opened = false;
};

}  // namespace engine
