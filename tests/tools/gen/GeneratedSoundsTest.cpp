// The sounds the build generates: effects as short 44.1 kHz 16-bit mono WAV, music as long
// stereo Ogg Vorbis; all at one loudness, never clipped, and without a click: silent at both
// ends, or for the looping menu piece, running on from its end into its start.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Wave.h"

namespace {

const std::filesystem::path CONTENT = FREECELL_GENERATED_CONTENT_DIR;

struct Decoded {
    SF_INFO info{};
    std::vector<std::vector<float>> channels;
};

Decoded Read(const std::filesystem::path& path) {
    Decoded d;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &d.info);
    if (!file) {
        ADD_FAILURE() << path << ": " << sf_strerror(nullptr);
        return d;
    }
    std::vector<float> interleaved(static_cast<std::size_t>(d.info.frames * d.info.channels));
    sf_readf_float(file, interleaved.data(), d.info.frames);
    sf_close(file);
    d.channels.resize(static_cast<std::size_t>(d.info.channels));
    for (std::size_t i = 0; i < interleaved.size(); ++i) d.channels[i % d.channels.size()].push_back(interleaved[i]);
    return d;
}

double LoudnessOf(const Decoded& d) {
    std::vector<const std::vector<float>*> view;
    for (const auto& c : d.channels) view.push_back(&c);
    return soundgen::Loudness(view);
}

void ExpectUnclipped(const Decoded& d) {
    for (const auto& c : d.channels) {
        float peak = 0;
        for (float s : c) peak = std::max(peak, std::abs(s));
        EXPECT_LT(peak, 0.95f) << "clipped";
    }
}

void ExpectSilentEnds(const Decoded& d) {
    for (const auto& c : d.channels) {
        EXPECT_LT(std::abs(c.front()), 0.01f);
        EXPECT_LT(std::abs(c.back()), 0.01f);
    }
}

TEST(GeneratedSounds, EffectsAreShortCleanMonoWavFilesAtOneLoudness) {
    const struct {
        std::string name;
        double seconds;        // as heard
        double playedAtPitch;  // the popups slow theirs down
    } expected[] = {{"card_deal.wav", 0.12, 1},     {"card_pickup.wav", 0.08, 1}, {"card_move.wav", 0.1, 1},
                    {"card_foundation.wav", 0.35, 1}, {"card_refused.wav", 0.22, 1}, {"card_undo.wav", 0.15, 1},
                    {"button_click.wav", 0.05, 1},  {"hint.wav", 0.3, 1},         {"popup_open.wav", 0.25, 0.4},
                    {"popup_close.wav", 0.2, 0.3},  {"coins.wav", 0.6, 1},        {"gift_count.wav", 1.3, 1},
                    {"win.wav", 3.0, 1}};
    for (const auto& sound : expected) {
        SCOPED_TRACE(sound.name);
        Decoded d = Read(CONTENT / "sounds" / sound.name);
        EXPECT_EQ(d.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(d.info.samplerate, 44100);
        ASSERT_EQ(d.info.channels, 1);
        EXPECT_NEAR(d.info.frames / 44100.0, sound.seconds * sound.playedAtPitch, 0.005);
        ExpectUnclipped(d);
        ExpectSilentEnds(d);
        // Loudness as heard: a slowed-down sound is lower and longer than its file.
        soundgen::Wave file(static_cast<double>(d.info.frames) / 44100);
        file.Samples() = d.channels[0];
        d.channels[0] = file.ForPlaybackPitch(1 / sound.playedAtPitch).Samples();
        EXPECT_NEAR(LoudnessOf(d), soundgen::EFFECTS_LOUDNESS_DB, 0.5);
    }
}

TEST(GeneratedSounds, MusicIsLongStereoVorbisAtOneLoudnessThatLoopsWithoutASeam) {
    const struct {
        const char* name;
        bool repeats;  // the menus' piece loops; the table's play once each
    } pieces[] = {{"menu.ogg", true}, {"game_1.ogg", false}, {"game_2.ogg", false}, {"game_3.ogg", false}};
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const Decoded d = Read(CONTENT / "music" / piece.name);
        ASSERT_EQ(d.channels.size(), 2u);
        EXPECT_EQ(d.info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        EXPECT_EQ(d.info.samplerate, 44100);
        EXPECT_GE(d.info.frames / 44100.0, 90.0);
        // Vorbis moves the level a little.
        EXPECT_NEAR(LoudnessOf(d), soundgen::MUSIC_LOUDNESS_DB, 1.0);
        ExpectUnclipped(d);
        if (piece.repeats) {
            // The end runs on into the start: no step there.
            for (const auto& c : d.channels) EXPECT_NEAR(c.back(), c.front(), 0.02f);
        } else {
            ExpectSilentEnds(d);
        }
        // A loop that ends in silence has a gap where it starts again: the last 0.2 s (before
        // the short fade) still sounds, the tail of the last chord.
        const auto& left = d.channels[0];
        const auto rms = [&](std::size_t from, std::size_t count) {
            double sum = 0;
            for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(left[i]) * left[i];
            return std::sqrt(sum / static_cast<double>(count));
        };
        const std::size_t window = 8820, fade = 2000;
        EXPECT_GT(20 * std::log10(rms(left.size() - fade - window, window) / rms(0, left.size())), -20.0);
    }
}

}  // namespace
