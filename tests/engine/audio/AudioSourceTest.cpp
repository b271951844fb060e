// Players on the headless backend: what starts, at which loudness and pitch, and when it ends,
// all on the engine's unscaled clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1 / 60.f;

// At 1000 samples a second one sample is a millisecond, so 0.5 s takes 500 samples. The name is
// what the backend's records are checked by.
AudioClipPtr Silence(const char* name, float seconds) {
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000)), 1, 1000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The backend is made current before the player exists, so its sounds start here. The
        // listener's volume is shared by the whole process, which is why it is set to 1 both
        // before and after each test.
        audio.MakeCurrent();
        AudioListener::SetVolume(1);
        engine.Scenes().Register("Test", [](Scene&) {});
        engine.Scenes().LoadScene("Test");
        // LoadScene only asks for the scene; it becomes the active one when the pending load is
        // processed, and the next line needs it.
        engine.Scenes().ProcessPendingLoad();
        player = engine.Scenes().ActiveScene()->Root()->CreateChild("Player");
        source = player->AddComponent<AudioSource>();
    }
    ~AudioSourceTest() override { AudioListener::SetVolume(1); }

    // Rounds to whole frames, so a float quotient slightly below a whole number loses none: 0.45 s
    // is 27 frames and kFrame is one.
    void Advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine.Tick(kFrame);
    }

    // Declared before the engine so that it is destroyed after it: the engine's players can still
    // reach their backend while they are torn down.
    HeadlessAudioBackend audio;
    Engine engine;
    Node* player = nullptr;
    AudioSource* source = nullptr;
};

// One second at pitch 2 lasts 0.5 s, so the sound still plays after 0.45 s and has ended after
// 0.55 s. The time scale stays at 0 throughout.
TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOverItsPitchEvenWhileTimeIsStopped) {
    Time::SetTimeScale(0);  // the game's pause must not hold sounds
    source->pitch = 2;
    source->PlayOneShot(Silence("deal", 1), 0.75f);
    ASSERT_EQ(audio.Started().size(), 1u);
    EXPECT_EQ(audio.Started()[0].clip, "deal");
    EXPECT_FLOAT_EQ(audio.Started()[0].settings.pitch, 2);
    EXPECT_FLOAT_EQ(audio.Started()[0].settings.gain, 0.75f);
    EXPECT_FALSE(audio.Started()[0].settings.loop);

    Advance(0.45f);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.Voices().empty()) << "a finished one-shot is let go";
}

TEST_F(AudioSourceTest, LoudnessFollowsTheListenerUnlessIgnored) {
    AudioListener::SetVolume(0.5f);
    source->volume = 0.8f;
    source->clip = Silence("effect", 1);
    source->Play();
    auto* music = player->AddComponent<AudioSource>();
    music->ignoreListenerVolume = true;
    music->volume = 0.8f;
    music->clip = Silence("music", 1);
    music->Play();
    EXPECT_FLOAT_EQ(audio.Started()[0].settings.gain, 0.4f);
    EXPECT_FLOAT_EQ(audio.Started()[1].settings.gain, 0.8f);

    // A change of the listener or of a playing player's volume reaches the sound at the frame's end.
    AudioListener::SetVolume(0.25f);
    DOFade(music, 0.3f, 0.1f)->SetEase(Ease::Linear);
    // Twice the length of the fade, so the music has settled at 0.3, while both one-second clips
    // are still playing.
    Advance(0.2f);
    const auto voices = audio.Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].settings.gain, 0.2f);
    EXPECT_FLOAT_EQ(voices[1].settings.gain, 0.3f);
}

// The 2 s spent paused do not count: 0.5 s before and 0.75 s after make 1.25 s, which in a
// one-second loop is position 0.25.
TEST_F(AudioSourceTest, PauseHoldsThePositionAndLoopingGoesOn) {
    source->clip = Silence("music", 1);
    source->loop = true;
    source->Play();
    Advance(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Advance(2);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->UnPause();
    Advance(0.75f);
    EXPECT_TRUE(source->isPlaying()) << "past the clip's end it loops";
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsAndCutsOffWhatThePlayerPlayed) {
    source->clip = Silence("a", 1);
    source->PlayOneShot(Silence("shot", 1));
    Advance(0.5f);
    source->Play();
    EXPECT_NEAR(source->time(), 0, 1e-6);
    // The one-shot had half a second left, so without the cut-off two voices would be playing.
    EXPECT_EQ(audio.PlayingCount(), 1);
}

// The clip lasts 5 s, far longer than the test, so silence can only come from the node.
// Reactivating does not resume the sound by itself here; Play is called again.
TEST_F(AudioSourceTest, ThePlayerGoesSilentWithItsNode) {
    source->clip = Silence("music", 5);
    source->Play();
    player->SetActive(false);
    EXPECT_EQ(audio.PlayingCount(), 0) << "deactivated";

    source->Play();  // refused (and logged) while inactive
    EXPECT_EQ(audio.Started().size(), 1u);

    player->SetActive(true);
    source->Play();
    player->Destroy();
    // Destroy takes effect as the frame runs, so one frame passes before the check.
    Advance(kFrame);
    EXPECT_EQ(audio.PlayingCount(), 0) << "destroyed";
}

}  // namespace
}  // namespace engine::test
