// Music streamed from Ogg Vorbis on OpenAL's loopback device: it is never decoded whole, it
// sounds, keeps its place, loops by reading the file again, and a damaged or missing file is
// logged while the caller plays on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/support/ToneFile.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1 / 60.f;

class AudioStreaming : public ::testing::Test {
protected:
    // The sink now in place is kept so it can be put back. Only errors are recorded, so other
    // messages do not disturb the counts in the tests.
    AudioStreaming() : _folder(std::filesystem::temp_directory_path() / ("stream-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder);
        _previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    ~AudioStreaming() override {
        // The test's sink writes into this fixture's list, so it is taken out before the fixture
        // goes; a later log line would otherwise write into a destroyed vector.
        Log::SetSink(std::move(_previousSink));
        std::filesystem::remove_all(_folder);
    }

    std::string WriteTone(const std::string& name, float seconds) {
        const std::string path = (_folder / name).string();
        WriteToneOgg(path, seconds);
        return path;
    }

    // Runs the loopback device for `seconds`; the loudest sample mixed.
    float Run(OpenAlAudioBackend& audio, float seconds) {
        // LastMix holds only the latest step, so the peak is gathered after every frame. Short
        // steps also let the backend refill its queue as it would in a running game.
        float peak = 0;
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
            audio.Advance(kFrame);
            for (float s : audio.LastMix()) peak = std::max(peak, std::abs(s));
        }
        return peak;
    }

    std::vector<std::string> errors;
    std::filesystem::path _folder;

private:
    Log::Sink _previousSink;
};

// The length has to be known without decoding the sound, hence the empty sample list beside a
// length of about 3 s.
TEST_F(AudioStreaming, AStreamedClipKnowsItsLengthButHoldsNoSamples) {
    const AudioClipPtr clip = AudioClip::Stream(WriteTone("tone.ogg", 3));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 3.0f, 0.01f);
}

TEST_F(AudioStreaming, PlaysPastItsQueueKeepsItsPlaceAndEnds) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    // The settings are gain, pitch, pan and loop, in that order.
    const VoiceId voice = audio.Play(AudioClip::Stream(WriteTone("tone.ogg", 2)), {1, 1, 0, false});
    ASSERT_NE(voice, 0u);
    EXPECT_GT(Run(audio, 1.5f), 0.2f) << "sounds well beyond the first blocks queued";
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.Position(voice), 1.5f, 0.05f);
    // Brings the total to 2.2 s, past the end of the 2 s tone. The next run then has to be silent,
    // and reaching the end must not have been logged as an error.
    Run(audio, 0.7f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_LT(Run(audio, 0.1f), 1e-4f) << "silent once ended";
    EXPECT_TRUE(errors.empty());
}

// 1.7 s are three whole passes of 0.5 s and 0.2 s of the fourth, and the position counts within
// the pass, not from the start.
TEST_F(AudioStreaming, LoopsByReadingTheFileAgainAndStopsLoopingWhenTold) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    const VoiceId voice = audio.Play(AudioClip::Stream(WriteTone("tone.ogg", 0.5f)), {1, 1, 0, true});
    EXPECT_GT(Run(audio, 1.7f), 0.2f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.Position(voice), 0.2f, 0.05f) << "1.7 s into a 0.5 s loop";
    audio.Change(voice, {1, 1, 0, false});
    // Blocks read ahead while looping may already hold the start of another pass, so the voice
    // need not end with the current one. 1.5 s leave room for both.
    Run(audio, 1.5f);  // what was queued, then the rest of the pass
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_TRUE(errors.empty()) << "every pass read to its end is whole";
}

// The position must not count the pause: 1 s played, 1.5 s held and 0.5 s played give 1.5 s, not
// 3.
TEST_F(AudioStreaming, PausedStreamsHoldTheirPlace) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    const VoiceId voice = audio.Play(AudioClip::Stream(WriteTone("tone.ogg", 3)), {1, 1, 0, false});
    Run(audio, 1);
    audio.SetPaused(voice, true);
    EXPECT_LT(Run(audio, 1.5f), 1e-4f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.Position(voice), 1.0f, 0.05f);
    audio.SetPaused(voice, false);
    EXPECT_GT(Run(audio, 0.5f), 0.2f);
    EXPECT_NEAR(audio.Position(voice), 1.5f, 0.05f);
}

// A missing file and one that is not a sound each give a null clip and one logged error, so the
// damaged stream further down must bring the count to exactly three.
TEST_F(AudioStreaming, MissingUnreadableAndDamagedFilesAreLoggedAndPlayNothingOrEndEarly) {
    EXPECT_EQ(AudioClip::Stream((_folder / "missing.ogg").string()), nullptr);
    std::ofstream((_folder / "noise.ogg").string()) << "not a sound at all, just text";
    EXPECT_EQ(AudioClip::Stream((_folder / "noise.ogg").string()), nullptr);
    EXPECT_EQ(errors.size(), 2u);

    // Garbage over the middle of a good file: the header still opens, the sound breaks off.
    const std::string damaged = WriteTone("damaged.ogg", 4);
    // The clip is made while the file is still whole. Playing reads the file again, so the damage
    // done in between is met during playback.
    const AudioClipPtr clip = AudioClip::Stream(damaged);
    ASSERT_NE(clip, nullptr);
    {
        // Opening for both input and output overwrites in place; output alone would empty the
        // file. The garbage starts at a third of the size and is half the size long, so it ends at
        // five sixths. The enclosing block closes the file, which puts the bytes on disk before
        // Play reads it.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(damaged) / 3));
        const std::string garbage(std::filesystem::file_size(damaged) / 2, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    // Looping is on, so a whole file would still be playing after 4.5 s. That the voice has
    // stopped shows that the damage ended it.
    const VoiceId voice = audio.Play(clip, {1, 1, 0, true});
    Run(audio, 4.5f);
    EXPECT_FALSE(audio.IsPlaying(voice)) << "a damaged stream ends instead of looping";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors.back().find("damaged"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace engine::test
