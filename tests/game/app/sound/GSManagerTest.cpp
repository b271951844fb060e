// The sound manager on the headless backend: which track plays on which screen, the random
// pool moving on by itself, fades on real and game time, one-shot players cleared on time,
// volumes in force at once, and silence in the background.
#include <set>

#include "engine/core/Time.h"
#include "game/app/MyUtil.h"
#include "tests/game/app/sound/SoundFixture.h"

namespace {

class GSManagerTest : public SoundFixture {};

TEST_F(GSManagerTest, EachScreenGetsItsTrackFadedInOverASecondOfRealTime) {
    const struct {
        const char* screen;
        int randomMusicIndex;
        bool emptyPool;
        const char* track;
        bool repeats;
    } cases[] = {
        {MENU_SCREEN, 1, false, "menu", true},
        {"menu screen", 1, false, "b", false},  // names match exactly, case and all
        {PLAIN_SCREEN, 2, false, "c", false},
        {PLAIN_SCREEN, -1, true, "default", true},
    };
    // This screen has no entry in the music list, so it draws from the pool, where index 1 is "b".
    engine->Scenes().Register("menu screen", [](engine::Scene&) {});
    MyUtil::PauseGame(true);  // fades in all the same
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The pool stays empty from here on, so this case has to be the last.
        if (c.emptyPool) GameConfig::Instance()->randomMusic.clear();
        gd()->randomMusicIndex = c.randomMusicIndex;
        Load(c.screen);
        ASSERT_EQ(MusicName(), c.track);
        EXPECT_EQ(Music()->settings.loop, c.repeats);
        // The gain starts near 0, is about 0.175 halfway through the second, and is exactly 0.35
        // after 1.1 seconds.
        EXPECT_NEAR(MusicGain(), 0, 0.02f);
        Advance(0.5f);
        EXPECT_NEAR(MusicGain(), 0.35f * 0.5f, 0.02f);
        Advance(0.6f);
        EXPECT_FLOAT_EQ(MusicGain(), 0.35f);
    }
}

TEST_F(GSManagerTest, AScreenWhoseTrackIsPlayingLetsItGoOn) {
    // Both screens share the same clip, so the second load must neither start it again nor repeat
    // the fade: one start, position still near 3 seconds, full gain.
    GameConfig::Instance()->scenesMusicList.push_back({PLAIN_SCREEN, GameConfig::Instance()->scenesMusicList[0].music});
    Load(MENU_SCREEN);
    Advance(3);
    Load(PLAIN_SCREEN);
    EXPECT_EQ(audio->Started().size(), 1u);
    EXPECT_NEAR(Music()->position, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(MusicGain(), 0.35f);
}

TEST_F(GSManagerTest, EveryRandomTrackIsFollowedWithinHalfASecondByAnotherOne) {
    Load(PLAIN_SCREEN);
    Advance(60);
    const auto& started = audio->Started();
    // Each track lasts 2 seconds and the next follows at most half a second and a frame later, so
    // 60 seconds hold at least 23 starts; 20 leaves some room.
    ASSERT_GE(started.size(), 20u);
    std::set<std::string> heard;
    for (std::size_t i = 0; i < started.size(); ++i) {
        heard.insert(started[i].clip);
        EXPECT_FALSE(started[i].settings.loop);
        EXPECT_FLOAT_EQ(started[i].settings.gain, 0) << "fades in";
        if (i == 0) continue;
        EXPECT_NE(started[i].clip, started[i - 1].clip) << "never the same track twice in a row";
        // The 2.0 is the length of the fixture's pool clips; what remains is the silence between
        // two tracks.
        const double gap = started[i].startedAt - started[i - 1].startedAt - 2.0;
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 0.5 + 1 / 60.0);
    }
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GSManagerTest, APoolOfOneTrackPlaysItAgain) {
    GameConfig::Instance()->randomMusic.resize(1);
    Load(PLAIN_SCREEN);
    // Two seconds of track, up to half a second of waiting and a little to spare.
    Advance(2.6f);
    ASSERT_EQ(audio->Started().size(), 2u);
    EXPECT_EQ(audio->Started()[1].clip, "a");
}

TEST_F(GSManagerTest, WithTheMusicVolumeAtZeroNoTrackStartsAndNoneFollows) {
    Load(MENU_SCREEN);
    gd()->musicVolume = 0;
    Load(PLAIN_SCREEN);
    EXPECT_EQ(MusicName(), "");
    EXPECT_EQ(gs()->musicSource->clip, nullptr) << "stopped and unloaded";
    Advance(5);
    // The one start is the menu's track from before the volume went to 0.
    EXPECT_EQ(audio->Started().size(), 1u);
}

TEST_F(GSManagerTest, SwitchingMusicOffAndOnAgainPlaysAnotherRandomTrack) {
    Load(PLAIN_SCREEN);
    Advance(1);
    // What the music button does.
    gd()->musicVolume = 0;
    gs()->StopMusic();
    // Longer than the half second within which the routine notices that nothing is playing, so it
    // has picked another index by the time the music comes back.
    Advance(0.6f);
    EXPECT_NE(gd()->randomMusicIndex, 0) << "the routine moved on while the music was off";
    EXPECT_EQ(MusicName(), "");
    gd()->musicVolume = 0.35f;
    GSManager::OnNewSceneLoaded(PLAIN_SCREEN);
    EXPECT_NE(MusicName(), "a");
    EXPECT_NE(MusicName(), "");
}

// With the game paused, the volume fade reaches its target in real time, while the fade-out does
// not begin to move. After the pause, 0.25 seconds is midway through its 0.5, and 0.3 more ends
// it, which also unloads the clip.
TEST_F(GSManagerTest, AFadeOutWaitsForGameTimeWhileAVolumeFadeRunsOnRealTime) {
    Load(MENU_SCREEN);
    Advance(1.1f);
    MyUtil::PauseGame(true);
    gs()->SetMusicVolume(0.1f, true, 1);
    Advance(1.1f);
    EXPECT_FLOAT_EQ(MusicGain(), 0.1f);
    gs()->StopMusic(true, 0.5f);
    Advance(2);
    EXPECT_FLOAT_EQ(MusicGain(), 0.1f) << "held while the game is paused";
    EXPECT_EQ(MusicName(), "menu");
    MyUtil::PauseGame(false);
    Advance(0.25f);
    EXPECT_GT(MusicGain(), 0);
    EXPECT_LT(MusicGain(), 0.1f);
    Advance(0.3f);
    EXPECT_EQ(MusicName(), "");
    EXPECT_EQ(gs()->musicSource->clip, nullptr);
}

// The clips of 1 and 2 seconds are due for removal at 1.25 and 2.25 seconds. The checks at about
// 1.3, 2.2 and 2.3 seconds lie on either side of those times, and the second round repeats them
// with the game paused.
TEST_F(GSManagerTest, AOneShotPlayerIsRemovedAQuarterSecondAfterItsClipEvenWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        MyUtil::PauseGame(paused);
        const std::size_t before = OneShotPlayers();
        gs()->PlaySFX(Clip("gift", 2));
        gs()->PlaySFX(Clip("coins", 1));
        Tick();
        EXPECT_EQ(OneShotPlayers(), before + 2) << "overlapping, each on its own player";
        EXPECT_EQ(audio->PlayingCount(), 2);
        Advance(1.3f);
        EXPECT_EQ(OneShotPlayers(), before + 1);
        Advance(0.9f);
        EXPECT_EQ(OneShotPlayers(), before + 1) << "2.2 s: not yet";
        Advance(0.1f);
        EXPECT_EQ(OneShotPlayers(), before);
    }
}

TEST_F(GSManagerTest, EffectsFollowTheSoundVolumeAndMusicItsOwnAtOnce) {
    gd()->SetSfxVolume(0.5f);
    Load(MENU_SCREEN);
    Advance(1.1f);
    EXPECT_FLOAT_EQ(MusicGain(), 0.35f) << "music ignores the sound volume";
    gs()->PlaySFX(Clip("long", 5), 0.8f);
    gs()->PlaySFX(gs()->sfxSource, Clip("click", 1), 1, 0.4f);
    Tick();
    // Gives -1 when no voice plays the clip, which no real gain can be mistaken for.
    auto gainOf = [&](const std::string& clip) {
        for (const auto& v : audio->Voices())
            if (v.clip == clip) return v.settings.gain;
        return -1.0f;
    };
    // The gain is the effect's own volume times the sound volume: 0.8 × 0.5 is 0.4, and 1 × 0.5 is
    // 0.5. Lowering the sound volume to 0.25 below brings the first down to 0.2 while it is
    // playing.
    EXPECT_FLOAT_EQ(gainOf("long"), 0.4f);
    EXPECT_FLOAT_EQ(gainOf("click"), 0.5f);
    EXPECT_FLOAT_EQ(audio->Started().back().settings.pitch, 0.4f);

    gd()->SetSfxVolume(0.25f);
    gs()->PlayMusic(gs()->musicSource->clip, 0.6f);  // what the music slider does
    Tick();
    EXPECT_FLOAT_EQ(gainOf("long"), 0.2f);
    EXPECT_FLOAT_EQ(MusicGain(), 0.6f);
    // The three starts are the menu music, "long" and "click"; playing the current clip again only
    // changed its gain.
    EXPECT_EQ(audio->Started().size(), 3u) << "the same track goes on";

    // Effects given a source share that player, unlike "long", which got one of its own.
    gs()->PlaySFX(gs()->sfxSource, Clip("click 2", 1));
    Tick();
    EXPECT_EQ(gainOf("click"), -1.0f) << "the shared player cuts off what it played";
}

TEST_F(GSManagerTest, NothingMovesOnWhileTheAppIsInTheBackground) {
    Load(PLAIN_SCREEN);
    Advance(1);
    // Ten seconds pass with the device paused at 1 second into a track of 2. The stopped player
    // must not be taken for a finished one, or the routine would move on to the next track.
    audio->SetDevicePaused(true);
    Advance(10);
    EXPECT_EQ(MusicName(), "a");
    EXPECT_NEAR(Music()->position, 1.0f, 0.02f);
    EXPECT_EQ(audio->Started().size(), 1u);
    audio->SetDevicePaused(false);
    // One second finishes the track and the remaining half covers the wait for the next.
    Advance(1.5f);
    EXPECT_EQ(audio->Started().size(), 2u) << "the rest of the track, then the next";
}

}  // namespace
