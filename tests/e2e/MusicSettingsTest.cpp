// The music as the settings change it on the table, heard through the headless audio backend:
// the music switch and the music slider. The table's pool holds short tracks here, so that a
// test hears one end and the next follow.
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "game/app/GSManager.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

constexpr float TRACK_SECONDS = 3;
constexpr const char* kMusicSlider = "RootCanvas/Settings/Content/Panel/Body/List/MusicVolume/Slider";

class MusicSettings : public HeadlessGame {
protected:
    void SetUp() override {
        std::vector<engine::AudioClipPtr>& pool = GameConfig::Instance()->randomMusic;
        pool.clear();
        for (const char* name : {"pool_a", "pool_b", "pool_c"})
            pool.push_back(engine::AudioClip::FromSamples(
                name, std::vector<float>(static_cast<std::size_t>(TRACK_SECONDS * 100), 0.1f), 1, 100));
        Do("wait 2.5");
        Do("tapbutton Menu");
        Do("wait 0.5");
        Do("tapbutton Settings");
        Do("wait 0.5");
    }
    // The track sounding, as the driver names it ("pool_b"), or empty.
    std::string Track() {
        const json music = Do("state")["music"];
        return music.is_string() ? music.get<std::string>() : "";
    }
    // The loudness of the music's voice as the backend plays it now.
    float MusicGain() {
        auto& audio = dynamic_cast<engine::HeadlessAudioBackend&>(app.Audio());
        const engine::AudioSource* music = GSManager::Instance()->musicSource;
        for (const auto& voice : audio.Voices())
            if (voice.playing && music->clip && voice.clip == music->clip->Name()) return voice.settings.gain;
        return -1;
    }
    // Waits for the track to end and the next one to follow it; that one's name.
    std::string NextTrack(const std::string& current) {
        for (int i = 0; i < 10 && (Track() == current || Track().empty()); ++i) Do("wait 0.5");
        return Track();
    }
    void DragMusicSlider(float from, float to) {
        const engine::Rect rect = app.Driver().FindNode(kMusicSlider)->WorldRect();
        const float y = rect.Center().y;
        app.Driver().DragBetween({rect.x + from * rect.width, y}, {rect.x + to * rect.width, y});
        Do("frames 1");
    }
};

TEST_F(MusicSettings, MusicSwitchedOffAndOnFadesInAnotherTrackOfThePoolAndTheNextFollows) {
    // On again at once, and after a while.
    for (const char* offFor : {"frames 1", "wait 1"}) {
        const std::string before = Track();
        ASSERT_FALSE(before.empty()) << offFor;
        Do("tapbutton Music");
        EXPECT_EQ(Track(), "") << offFor;
        Do(offFor);
        Do("tapbutton Music");
        const std::string after = Track();
        EXPECT_EQ(after.rfind("pool_", 0), 0u) << offFor << ": a track of the table's pool, not " << after;
        EXPECT_NE(after, before) << offFor;
        EXPECT_LT(MusicGain(), 0.1f) << offFor << ": it fades in";
        Do("wait 1.1");
        EXPECT_FLOAT_EQ(MusicGain(), 0.35f) << offFor << ": over a second, to the default volume";
        const std::string next = NextTrack(after);
        EXPECT_EQ(next.rfind("pool_", 0), 0u) << offFor << ": " << next;
        EXPECT_NE(next, after) << offFor << ": the next track follows";
    }
}

TEST_F(MusicSettings, TheMusicSliderBringsTheMusicBackFromZeroAndTheNextTrackStillFollows) {
    DragMusicSlider(0.5f, -0.2f);
    EXPECT_EQ(GDManager::Instance()->musicVolume, 0);
    EXPECT_EQ(Track(), "") << "the music stops at 0";
    Do("wait 1");
    DragMusicSlider(0, 0.6f);
    EXPECT_NEAR(GDManager::Instance()->musicVolume, 0.6f, 0.02f);
    const std::string back = Track();
    EXPECT_EQ(back.rfind("pool_", 0), 0u) << "the table's music comes back: " << back;
    Do("wait 1.1");
    EXPECT_NEAR(MusicGain(), 0.6f, 0.02f);
    const std::string next = NextTrack(back);
    EXPECT_EQ(next.rfind("pool_", 0), 0u) << next;
    EXPECT_NE(next, back) << "the next track follows the last";
    Do("wait 1.1");
    EXPECT_NEAR(MusicGain(), 0.6f, 0.02f) << "at the slider's volume";
}

}  // namespace
