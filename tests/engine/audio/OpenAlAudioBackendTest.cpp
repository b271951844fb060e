// The OpenAL backend on its loopback device, which needs no sound card: sound is mixed as time
// advances, so a voice ends when its clip does and its loudness shows in the mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/OpenAlAudioBackend.h"

namespace engine::test {
namespace {

// A sine of amplitude 0.5 that turns 0.2 radians a sample, about 700 Hz at this rate, so even a
// short step of the mix contains full peaks.
AudioClipPtr Tone(float seconds) {
    const int rate = 22050;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.2f);
    return AudioClip::FromSamples("tone", std::move(samples), 1, rate);
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    return peak;
}

// The position is measured in the clip, not in elapsed time: 0.1 s at pitch 2 is 0.2 s of it.
// After 0.3 s the 0.25 s of sound are over.
TEST(OpenAlAudioBackend, LoopbackPlaysAtItsPitchAndEnds) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsLoopback());

    const VoiceId voice = audio.Play(Tone(0.5f), {1, 2, 0, false});  // lasts 0.25 s at pitch 2
    audio.Advance(0.1f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_GT(Peak(audio.LastMix()), 0.1f);
    EXPECT_NEAR(audio.Position(voice), 0.2f, 0.02f);
    audio.Advance(0.2f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // Stopping a voice that has already ended is allowed and changes nothing.
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

// A voice at gain 0 is silent but goes on playing, so it can be made audible later without a new
// start.
TEST(OpenAlAudioBackend, GainPauseAndLooping) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    const VoiceId voice = audio.Play(Tone(0.1f), {0, 1, 0, true});
    audio.Advance(0.05f);
    EXPECT_LT(Peak(audio.LastMix()), 1e-4f) << "gain 0 is silent";

    audio.Change(voice, {1, 1, -1, true});
    // Three times the length of the 0.1 s clip, so it plays on only if it loops.
    audio.Advance(0.3f);
    EXPECT_TRUE(audio.IsPlaying(voice)) << "looping past its end";
    const auto& mix = audio.LastMix();
    float left = 0, right = 0;
    // The mix is interleaved stereo: even entries are left and odd ones right. The bound i + 1
    // keeps the pair inside the vector, also when it is empty.
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        left = std::max(left, std::abs(mix[i]));
        right = std::max(right, std::abs(mix[i + 1]));
    }
    EXPECT_GT(left, right * 2) << "panned to the left";

    audio.SetPaused(voice, true);
    audio.Advance(0.05f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_LT(Peak(audio.LastMix()), 1e-4f);
    audio.SetPaused(voice, false);
    EXPECT_TRUE(audio.IsPlaying(voice));
}

}  // namespace
}  // namespace engine::test
