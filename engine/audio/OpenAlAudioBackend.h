#pragma once
// Sound through OpenAL Soft: one source per voice, one buffer per decoded clip, and a short
// queue of blocks per voice of a streamed clip, refilled as it plays. With no sound card
// it runs on the loopback device, which mixes into memory as time advances, so the game
// plays on silently and voices still end when their clip does.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
public:
    // Device: the default device or nothing (IsOpen() false). Loopback: mixed for the
    // program itself to read (recordings, tests), at kLoopbackRate.
    enum class Output { Device, Loopback };
    static constexpr int kLoopbackRate = 44100;
    explicit OpenAlAudioBackend(Output output);
    ~OpenAlAudioBackend() override;

    // False when the device could not be opened; every voice is then silent and ends at once.
    bool IsOpen() const;
    bool IsLoopback() const;

    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    // The loopback device mixes the elapsed time here; a real device needs nothing.
    void Advance(float unscaledDt) override;
    // While a stream plays, often enough to keep its queue from running dry.
    std::optional<double> SecondsUntilService() const override;

    void SetDevicePaused(bool paused) override;

    // Interleaved stereo mixed by the last Advance on the loopback device (for tests).
    const std::vector<float>& LastMix() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
