// Clips from files (through libsndfile) and from memory.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::test {
namespace {

// Libsndfile counts in frames, one sample for each channel: 8000 floats are 4000 stereo frames,
// which at 8000 a second last 0.5 s.
TEST(AudioClip, LoadsAWaveFile) {
    const auto path = std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + ".wav");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> frames(4000 * 2, 0.25f);  // half a second
    sf_writef_float(file, frames.data(), 4000);
    sf_close(file);

    const AudioClipPtr clip = AudioClip::Load(path.string());
    // The file is removed before the checks, so a failing ASSERT leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // The sample went through 16-bit integers, so it comes back close to 0.25 but need not be
    // equal.
    EXPECT_NEAR(clip->Samples()[10], 0.25f, 1e-3);
}

// Three samples cannot fill two channels evenly. The six-channel clip does hold a whole frame, so
// its channel count alone is refused. The last line shows that the same call with valid values
// works.
TEST(AudioClip, RefusesWhatCannotPlay) {
    EXPECT_EQ(AudioClip::Load("/nonexistent/clip.wav"), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("odd", std::vector<float>(3), 2, 8000), nullptr) << "half a frame";
    EXPECT_EQ(AudioClip::FromSamples("surround", std::vector<float>(6), 6, 8000), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("no rate", std::vector<float>(2), 1, 0), nullptr);
    EXPECT_NE(AudioClip::FromSamples("fine", std::vector<float>(2), 1, 8000), nullptr);
}

}  // namespace
}  // namespace engine::test
