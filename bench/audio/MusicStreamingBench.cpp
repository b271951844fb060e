// What the music costs: the CPU of streaming a game track from its Ogg file and mixing it with
// OpenAL (one iteration is one second of sound, mixed a frame at a time on the loopback device
// as the game does), and the memory a playing track adds to the process, against decoding it
// whole.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioBackend.h"

namespace {

using namespace engine;

const std::string TRACK = std::string(FREECELL_GENERATED_CONTENT_DIR) + "/music/game_1.ogg";
const std::string EFFECT = std::string(FREECELL_GENERATED_CONTENT_DIR) + "/sounds/card_move.wav";
constexpr float kFrame = 1 / 60.f;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap in use (large blocks are mapped apart): what the track holds, whatever the allocator
// keeps from earlier runs.
double HeapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void PlayFor(OpenAlAudioBackend& audio, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) audio.Advance(kFrame);
}

// A second of a game track: decoding, refilling the queue and mixing.
void StreamAndMixOneSecond(benchmark::State& state) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    const VoiceId music = audio.Play(AudioClip::Stream(TRACK), {0.35f, 1, 0, true});
    for (auto _ : state) PlayFor(audio, 1);
    if (!audio.IsPlaying(music)) state.SkipWithError("the track stopped");
}
BENCHMARK(StreamAndMixOneSecond)->Unit(benchmark::kMillisecond);

// The same second with a card sound every quarter second on top: effects are mixed from
// their decoded buffers and cost next to nothing beside the stream.
void StreamAndMixOneSecondWithEffects(benchmark::State& state) {
    OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
    audio.Play(AudioClip::Stream(TRACK), {0.35f, 1, 0, true});
    const AudioClipPtr effect = AudioClip::Load(EFFECT);
    VoiceId last = 0;
    for (auto _ : state)
        for (int quarter = 0; quarter < 4; ++quarter) {
            audio.Stop(last);  // long ended, as a one-shot player is cleared
            last = audio.Play(effect, {1, 1, 0, false});
            PlayFor(audio, 0.25f);
        }
}
BENCHMARK(StreamAndMixOneSecondWithEffects)->Unit(benchmark::kMillisecond);

// Memory added by a playing track (decoder, queued blocks, OpenAL's copies): streamed, and,
// for comparison, decoded whole.
void MemoryOfAPlayingTrack(benchmark::State& state) {
    const bool streamed = state.range(0) == 1;
    for (auto _ : state) {
        OpenAlAudioBackend audio(OpenAlAudioBackend::Output::Loopback);
        PlayFor(audio, 0.1f);
        const double residentBefore = ResidentMiB(), heapBefore = HeapMiB();
        const AudioClipPtr clip = streamed ? AudioClip::Stream(TRACK) : AudioClip::Load(TRACK);
        const VoiceId voice = audio.Play(clip, {0.35f, 1, 0, true});
        PlayFor(audio, 5);
        state.counters["heap_MiB"] = HeapMiB() - heapBefore;
        state.counters["resident_MiB"] = ResidentMiB() - residentBefore;
        audio.Stop(voice);
    }
}
BENCHMARK(MemoryOfAPlayingTrack)->Arg(1)->Arg(0)->ArgName("streamed")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
