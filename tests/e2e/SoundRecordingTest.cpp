// What a player hears, recorded: the game runs with OpenAL's loopback device written to a file,
// and the recording is searched for the clips the game should have played, where it should
// have played them.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

constexpr int kRate = 44100;

// The left channel (or the only one) of a sound file.
std::vector<float> LeftChannel(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << path << ": " << sf_strerror(nullptr);
        return {};
    }
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    std::vector<float> left;
    for (std::size_t i = 0; i < interleaved.size(); i += static_cast<std::size_t>(info.channels))
        left.push_back(interleaved[i]);
    return left;
}

struct Match {
    double seconds = -1;     // where in the recording the clip's start lines up best
    double correlation = 0;  // 1: the recording there is the clip, whatever its volume
};

// Slides `clip` (from `clipFrom`, `length` frames of it) over the recording between two times.
Match Find(const std::vector<float>& recording, const std::vector<float>& clip, std::size_t clipFrom,
           std::size_t length, double fromSeconds, double toSeconds) {
    Match best;
    double clipEnergy = 0;
    for (std::size_t i = 0; i < length; ++i) clipEnergy += static_cast<double>(clip[clipFrom + i]) * clip[clipFrom + i];
    const auto first = static_cast<std::size_t>(fromSeconds * kRate), last = static_cast<std::size_t>(toSeconds * kRate);
    for (std::size_t at = first; at <= last && at + length <= recording.size(); ++at) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < length; ++i) {
            dot += static_cast<double>(recording[at + i]) * clip[clipFrom + i];
            energy += static_cast<double>(recording[at + i]) * recording[at + i];
        }
        const double correlation = energy > 0 ? dot / std::sqrt(energy * clipEnergy) : 0;
        if (correlation > best.correlation) best = {static_cast<double>(at) / kRate, correlation};
    }
    return best;
}

std::string Content(const std::string& relative) { return std::string(FREECELL_GENERATED_CONTENT_DIR) + "/" + relative; }

class SoundRecording : public HeadlessGame {
protected:
    SoundRecording() : HeadlessGame(RecordingPath()) {}
    static std::string RecordingPath() {
        return (std::filesystem::temp_directory_path() / ("freecell-sound-" + std::to_string(::getpid()) + ".wav")).string();
    }
};

TEST_F(SoundRecording, TheTablesTrackPlaysUnderTheDealAndAMoveSoundsWhereTheCardIsDropped) {
    Do("wait 2.5");  // the deal has ended, the music faded in
    const json before = Do("state");
    ASSERT_TRUE(before["music"].is_string());
    const std::string track = before["music"];
    EXPECT_EQ(track.rfind("game_", 0), 0u) << "the table draws from the pool: " << track;
    ASSERT_TRUE(before["hint"].is_object());
    const double dragStart = app.Recording()->Seconds();
    Do("dragcard " + before["hint"]["card"].get<std::string>() + " " + before["hint"]["target"].get<std::string>());
    const double dropped = app.Recording()->Seconds();
    Do("wait 1");
    EXPECT_EQ(Do("state")["moves"], 1);
    app.Quit();

    const std::vector<float> recording = LeftChannel(RecordingPath());
    std::filesystem::remove(RecordingPath());
    ASSERT_GE(recording.size(), static_cast<std::size_t>(3.5 * kRate));

    // Between the deal and the drag only the music sounds: the track's own samples from the
    // moment it started with the first frame.
    const std::vector<float> music = LeftChannel(Content("music/" + track + ".ogg"));
    const Match heard = Find(recording, music, static_cast<std::size_t>(1.8 * kRate), kRate / 4, 1.75, 1.85);
    EXPECT_GT(heard.correlation, 0.95) << "the recording is the track";
    EXPECT_NEAR(heard.seconds, 1.8, 0.02) << "playing from the start of the screen";
    EXPECT_LT(dragStart, 2.6);

    // The move sound starts when the card is let go.
    const std::vector<float> move = LeftChannel(Content("sounds/card_move.wav"));
    const Match laid = Find(recording, move, 0, move.size(), dragStart, dropped + 0.3);
    EXPECT_GT(laid.correlation, 0.8);
    EXPECT_NEAR(laid.seconds, dropped, 0.05);
}

}  // namespace
