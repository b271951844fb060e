// The sound manager on OpenAL's loopback device with music streamed from files: a damaged
// track is logged and skipped, and the game plays on.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/OpenAlAudioBackend.h"
#include "tests/game/LogCapture.h"
#include "tests/game/app/sound/SoundFixture.h"
#include "tests/support/ToneFile.h"

namespace {

class GSManagerStreaming : public SoundFixture {};

TEST_F(GSManagerStreaming, ADamagedTrackIsLoggedAndTheNextOnePlays) {
    // Takes the place of the fixture's headless backend while the test runs. It is a local object,
    // so the music is stopped and the fixture's backend made current again before it goes.
    engine::OpenAlAudioBackend loopback(engine::OpenAlAudioBackend::Output::Loopback);
    loopback.MakeCurrent();
    const std::string damaged = (dataDir / "damaged.ogg").string(), good = (dataDir / "good.ogg").string();
    WriteToneOgg(damaged, 20);
    WriteToneOgg(good, 20);
    GameConfig::Instance()->randomMusic = {engine::AudioClip::Stream(damaged), engine::AudioClip::Stream(good)};
    {
        // Opening for both reading and writing keeps the contents. Garbage covers the middle half:
        // in a file of 4000 bytes, 1000 to 2999. The start stays whole, and the inner block closes
        // the file before it is played.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(damaged) / 4));
        const std::string garbage(std::filesystem::file_size(damaged) / 2, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    LogCapture log;
    Load(PLAIN_SCREEN);
    // The loopback device renders only when asked, so it is advanced along with each frame. Twelve
    // seconds are less than the 20 of a whole track, so the good one can only have started because
    // the damaged one was given up early.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Tick();
        loopback.Advance(1 / 60.f);
    }
    EXPECT_EQ(gs()->musicSource->clip->Path(), good);
    EXPECT_TRUE(gs()->musicSource->isPlaying());
    EXPECT_EQ(gd()->randomMusicIndex, 1);
    const auto texts = log.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("damaged") != std::string::npos; }));
    gs()->StopMusic();
    audio->MakeCurrent();
}

}  // namespace
