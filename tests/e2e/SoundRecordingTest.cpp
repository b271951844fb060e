// What a player hears, recorded: the game runs with OpenAL's loopback device written to a file,
// and the recording is searched for the clips the game should have played, where it should
// have played them.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/SceneManager.h"
#include "game/app/GDManager.h"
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

// When a track started in the recording: where its samples from 1.2 s in (its fade-in over)
// line up, searched for among starts between two times.
Match TrackStart(const std::vector<float>& recording, const std::string& track, double from, double to) {
    constexpr double INTO = 1.2;
    const std::vector<float> music = LeftChannel(Content("music/" + track + ".ogg"));
    Match m = Find(recording, music, static_cast<std::size_t>(INTO * kRate), kRate / 10, from + INTO, to + INTO);
    m.seconds -= INTO;
    return m;
}

class SoundRecording : public HeadlessGame {
protected:
    SoundRecording() : HeadlessGame(HeadlessGameSetup::FromTheMainMenu(RecordingPath())) {
        GDManager::Instance()->tutorialShown = true;  // the table at once, no tutorial over it
    }
    static std::string RecordingPath() {
        return (std::filesystem::temp_directory_path() / ("freecell-sound-" + std::to_string(::getpid()) + ".wav")).string();
    }
    // Changes screens as the menus do, behind the fading cover; the recording's time then.
    double ChangeScreen(const std::string& name) {
        const double at = app.Recording()->Seconds();
        GDManager::Instance()->ChangeSceneWithFade(name);
        return at;
    }
};

TEST_F(SoundRecording, EachScreenPlaysItsTrackAndAMoveSoundsWhereTheCardIsDropped) {
    // The app opens on the main menu: its track starts with the first frame.
    Do("wait 1.5");
    EXPECT_EQ(Do("state")["music"], "menu");
    const double toGame = ChangeScreen("Game");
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
    ASSERT_GE(recording.size(), static_cast<std::size_t>(dropped * kRate));

    // Each screen's track starts as its screen loads: at once for the first one, halfway
    // through the cover's fade for the next.
    const Match menu = TrackStart(recording, "menu", 0, 0.4);
    EXPECT_GT(menu.correlation, 0.95) << "the menus' track";
    EXPECT_NEAR(menu.seconds, 0, 0.05);
    const Match game = TrackStart(recording, track, toGame, toGame + 0.4);
    EXPECT_GT(game.correlation, 0.95) << "then the table's";
    EXPECT_NEAR(game.seconds, toGame + 0.2, 0.05);

    // The move sound starts when the card is let go.
    const std::vector<float> move = LeftChannel(Content("sounds/card_move.wav"));
    const Match laid = Find(recording, move, 0, move.size(), dragStart, dropped + 0.3);
    EXPECT_GT(laid.correlation, 0.8);
    EXPECT_NEAR(laid.seconds, dropped, 0.05);
}

TEST_F(SoundRecording, TheWinPlaysItsFanfareAsTheGameOverPopupOpens) {
    ChangeScreen("Game");
    Do("wait 2.5");
    WinWithTheSolution();
    Do("wait 2.5");
    const double tapped = app.Recording()->Seconds();
    Do("tap 576 1024");  // past its first two seconds, a tap ends the dance and the popup opens
    Do("wait 2");
    ASSERT_TRUE(Do("state")["popups"].dump().find("MenuFinished") != std::string::npos);
    app.Quit();

    const std::vector<float> recording = LeftChannel(RecordingPath());
    std::filesystem::remove(RecordingPath());
    const std::vector<float> fanfare = LeftChannel(Content("sounds/win.wav"));
    ASSERT_GT(fanfare.size(), static_cast<std::size_t>(kRate / 10));
    // Its part from half a second in, past the popup's opening sound that sounds with its start.
    constexpr double INTO = 0.5;
    const Match played = Find(recording, fanfare, static_cast<std::size_t>(INTO * kRate), kRate / 10, tapped + INTO,
                              tapped + INTO + 1.0);
    EXPECT_GT(played.correlation, 0.8) << "the fanfare over the music";
    EXPECT_LT(played.seconds - INTO - tapped, 0.6) << "as the popup opens";
}

}  // namespace
