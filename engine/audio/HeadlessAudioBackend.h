#pragma once
// A backend that plays nothing but keeps time: each voice's position follows the engine's
// unscaled clock at its pitch (standing still while the output is paused), and a voice that
// does not loop ends after its clip's length.
// Tests ask it what was started and what plays now.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
public:
    struct StartedSound {
        std::string clip;
        VoiceSettings settings;  // as started
        double startedAt;        // unscaled seconds
    };
    struct VoiceState {
        VoiceId id;
        std::string clip;
        VoiceSettings settings;  // as now
        bool paused;
        bool playing;
        float position;
    };

    // `listsStarts`: keeps the list of Started() sounds (tests, the driver); a game that runs
    // on it for hours does without.
    explicit HeadlessAudioBackend(bool listsStarts = true) : _listsStarts(listsStarts) {}

    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void SetDevicePaused(bool paused) override;

    // Every Play since construction or the last ClearStarted, oldest first.
    const std::vector<StartedSound>& Started() const { return _started; }
    void ClearStarted() { _started.clear(); }
    // Voices not yet stopped (ended ones included), in start order.
    std::vector<VoiceState> Voices() const;
    int PlayingCount() const;

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceSettings settings;
        bool paused = false;
        double basePosition = 0;  // clip seconds reached at segmentStart
        double segmentStart = 0;  // unscaled time the current stretch at this pitch began
        bool finished = false;    // latched, so a later change to looping cannot revive it
    };
    // The engine's unscaled clock, less the time the output spent paused.
    double Now() const;
    double RawPosition(const Voice& v) const;  // unbounded, before looping or the end
    bool Ended(const Voice& v) const;
    void Rebase(Voice& v) const;

    std::map<VoiceId, Voice> _voices;
    std::vector<StartedSound> _started;
    bool _listsStarts;
    VoiceId _lastId = 0;
    double _pausedSeconds = 0;           // in the background, all told
    std::optional<double> _pausedSince;  // engine time the output was paused at
};

}  // namespace engine
