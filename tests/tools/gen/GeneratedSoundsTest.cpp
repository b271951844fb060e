// The sound effects the build generates: 44.1 kHz 16-bit mono WAV of the intended length,
// audible, never clipped, and silent at both ends so they start and stop without a click.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SOUNDS = std::filesystem::path(FREECELL_GENERATED_CONTENT_DIR) / "sounds";

TEST(GeneratedSounds, AreShortCleanMonoWavFiles) {
    const struct {
        std::string name;
        double seconds;
    } expected[] = {{"card_deal.wav", 0.12}, {"card_move.wav", 0.1}, {"card_foundation.wav", 0.35},
                    {"button_click.wav", 0.05}, {"card_undo.wav", 0.15}, {"hint.wav", 0.3},
                    {"score_count.wav", 0.5}};
    for (const auto& sound : expected) {
        SCOPED_TRACE(sound.name);
        SF_INFO info{};
        SNDFILE* file = sf_open((SOUNDS / sound.name).string().c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        std::vector<float> samples(static_cast<std::size_t>(info.frames));
        sf_read_float(file, samples.data(), info.frames);
        sf_close(file);

        EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(info.samplerate, 44100);
        EXPECT_EQ(info.channels, 1);
        EXPECT_NEAR(info.frames / 44100.0, sound.seconds, 0.005);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.95f);
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

}  // namespace
