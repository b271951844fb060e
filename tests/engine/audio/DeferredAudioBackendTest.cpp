// Sound asked for before the device opens: kept, then started on the device as it stood.
#include <gtest/gtest.h>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine::test {
namespace {

// A thousand samples at 1000 a second: one second of silence.
AudioClipPtr Clip(const char* name) { return AudioClip::FromSamples(name, std::vector<float>(1000), 1, 1000); }

class DeferredAudio : public ::testing::Test {
protected:
    // The factory hands the device over to the backend and the fixture keeps a plain pointer to
    // look into it. That pointer is null until Open has run and is valid only as long as the
    // backend owns the device.
    DeferredAudio()
        : audio([this] {
              ++opened;
              auto device = std::make_unique<HeadlessAudioBackend>();
              device_ = device.get();
              return device;
          }) {}

    // The count and the pointer are declared before the backend, so they are initialised before
    // the factory that writes to them is handed over.
    int opened = 0;
    HeadlessAudioBackend* device_ = nullptr;
    DeferredAudioBackend audio;
};

// The device must get the state at opening, not a replay of the calls: music starts at its changed
// gain of 0.25, the paused voice arrives paused, and the stopped one does not arrive at all.
TEST_F(DeferredAudio, VoicesBeforeTheDeviceStartOnItAsTheyStandThen) {
    const VoiceId music = audio.Play(Clip("music"), {0.5f, 1, 0, true});
    const VoiceId paused = audio.Play(Clip("paused"), {});
    const VoiceId stopped = audio.Play(Clip("stopped"), {});
    audio.Change(music, {0.25f, 1, 0, true});
    audio.SetPaused(paused, true);
    audio.Stop(stopped);
    audio.SetDevicePaused(true);
    EXPECT_EQ(opened, 0) << "nothing opens before it is asked";
    EXPECT_TRUE(audio.IsPlaying(music)) << "a kept voice counts as playing, so nobody starts it again";
    EXPECT_FALSE(audio.IsPlaying(paused));
    EXPECT_FALSE(audio.IsPlaying(stopped));
    EXPECT_EQ(audio.SecondsUntilService(), DeferredAudioBackend::kSoon) << "the loop stays awake for the device";

    audio.Open();
    // The second Open finds the device already there and makes no other, so the count stays at
    // one.
    audio.Open();
    ASSERT_EQ(opened, 1);
    const auto voices = device_->Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, "music");
    EXPECT_FLOAT_EQ(voices[0].settings.gain, 0.25f);
    EXPECT_TRUE(voices[0].settings.loop);
    EXPECT_EQ(voices[1].clip, "paused");
    EXPECT_TRUE(voices[1].paused);

    // From now on every call reaches the device, under the same ids.
    audio.SetDevicePaused(false);
    audio.SetPaused(paused, false);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(paused));
    audio.Stop(music);
    const VoiceId later = audio.Play(Clip("later"), {});
    // A new id must not collide with one given out before the device opened, as those stay valid.
    EXPECT_NE(later, paused);
    ASSERT_EQ(device_->Voices().size(), 2u);
    // With the music stopped, the earlier paused voice is first and the new one second.
    EXPECT_EQ(device_->Voices()[1].clip, "later");
    EXPECT_FALSE(audio.IsPlaying(music));
}

// The factory returns null. The voice kept before Open ends then, and one played afterwards still
// gets an id but does not count as playing.
TEST_F(DeferredAudio, ADeviceThatCannotOpenLeavesEverySoundSilent) {
    DeferredAudioBackend none([] { return std::unique_ptr<AudioBackend>(); });
    const VoiceId voice = none.Play(Clip("music"), {});
    none.Open();
    EXPECT_FALSE(none.IsOpen());
    // Ended, so one-shot players that wait for their sound to end go away.
    EXPECT_FALSE(none.IsPlaying(voice));
    EXPECT_FALSE(none.IsPlaying(none.Play(Clip("click"), {})));
}

}  // namespace
}  // namespace engine::test
