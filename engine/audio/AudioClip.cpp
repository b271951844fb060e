/*
 * Makes clips in two forms: Load decodes the whole file and hands the samples to FromSamples,
 * while Stream opens the file just to read its header and closes it again. Both ways pass through
 * Playable before a constructor runs, because the constructors check nothing themselves.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Counting up before returning makes the first id 1, and the atomic keeps ids distinct across
// threads.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The channel test comes first, so the remainder is never taken by zero. Five stereo samples are
// refused as two and a half frames; six make three frames.
bool Playable(const std::string& name, std::size_t samples, int channels, int sampleRate) {
    if (channels >= 1 && channels <= 2 && sampleRate > 0 && samples % static_cast<std::size_t>(channels) == 0)
        return true;
    Log::Error("AudioClip: '" + name + "' has " + std::to_string(samples) + " samples, " + std::to_string(channels) +
               " channels at " + std::to_string(sampleRate) + " Hz; only whole mono or stereo frames play");
    return false;
}

}  // namespace

// `_frames` is counted from `_samples`, which works because the class declares `_samples` first
// and members initialise in that order. Zero channels would divide by zero here.
AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(interleaved)),
      _frames(_samples.size() / static_cast<std::size_t>(channels)), _channels(channels), _sampleRate(sampleRate),
      _streamed(false), _id(NextClipId()) {}

AudioClip::AudioClip(std::string path, std::size_t frames, int channels, int sampleRate)
    : _name(std::move(path)), _frames(frames), _channels(channels), _sampleRate(sampleRate), _streamed(true),
      _id(NextClipId()) {}

AudioClipPtr AudioClip::Load(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("AudioClip: cannot open '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    // A short read rejects the whole clip; otherwise the rest of the buffer would play as silence.
    if (read != info.frames) {
        Log::Error("AudioClip: '" + path + "' ends after " + std::to_string(read) + " of " +
                   std::to_string(info.frames) + " frames");
        return nullptr;
    }
    return FromSamples(path, std::move(samples), info.channels, info.samplerate);
}

AudioClipPtr AudioClip::Stream(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("AudioClip: cannot open '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(file);
    if (info.frames <= 0) {
        Log::Error("AudioClip: '" + path + "' holds no sound");
        return nullptr;
    }
    const auto frames = static_cast<std::size_t>(info.frames);
    // The product is always a whole number of frames, so this call really tests the channels and
    // the rate.
    if (!Playable(path, frames * static_cast<std::size_t>(info.channels), info.channels, info.samplerate))
        return nullptr;
    return std::make_shared<AudioClip>(path, frames, info.channels, info.samplerate);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int sampleRate) {
    if (!Playable(name, interleaved.size(), channels, sampleRate)) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), std::move(interleaved), channels, sampleRate);
}

}  // namespace engine
