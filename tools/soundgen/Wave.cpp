/*
 * Holds a sound as a plain row of samples and gives the operations on it: fading the ends,
 * resampling for a playback pitch and writing the file through libsndfile. Lengths in seconds
 * become sample counts at SAMPLE_RATE, so a change of that rate reaches all of them.
 */
#include "tools/soundgen/Wave.h"

#include "tools/soundgen/Biquad.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

Wave::Wave(double seconds) : _samples(static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0f) {}

void FadeEnds(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t count = samples.size();
    // Capped at the sample count, so a fade longer than the sound stays inside it; where both
    // fades overlap, their factors multiply.
    const std::size_t in = std::min(count, static_cast<std::size_t>(fadeInSeconds * Wave::SAMPLE_RATE));
    const std::size_t out = std::min(count, static_cast<std::size_t>(fadeOutSeconds * Wave::SAMPLE_RATE));
    for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) samples[count - 1 - i] *= static_cast<float>(i) / out;
}

Wave Wave::ForPlaybackPitch(double pitch) const {
    std::vector<float> filtered(_samples);
    if (pitch < 1) {
        Biquad first, second;
        // At pitch 0.5 the cutoff is about 9.9 kHz, just under the new limit of 11.025 kHz. Two
        // filters in series cut more steeply than one.
        first.SetLowPass(0.45 * pitch * SAMPLE_RATE, 0.7);
        second.SetLowPass(0.45 * pitch * SAMPLE_RATE, 0.7);
        for (float& s : filtered) s = second.Process(first.Process(s));
    }
    Wave file(Seconds() * pitch);
    auto& out = file.Samples();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Reads between neighbouring samples: at pitch 2, output 3 lies at 1.5, halfway from
        // sample 1 to sample 2.
        const double at = static_cast<double>(i) / pitch;
        const auto before = std::min(static_cast<std::size_t>(at), filtered.size() - 1);
        const auto after = std::min(before + 1, filtered.size() - 1);
        const double fraction = at - static_cast<double>(before);
        out[i] = static_cast<float>(filtered[before] + (filtered[after] - filtered[before]) * fraction);
    }
    return file;
}

void Wave::SaveWav(const std::filesystem::path& file) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw std::runtime_error("cannot create " + file.parent_path().string() + ": " + error.message());
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    const sf_count_t written = sf_write_float(out, _samples.data(), static_cast<sf_count_t>(_samples.size()));
    // Closed before the check, so the handle is released even when the write came up short.
    const int closed = sf_close(out);
    if (written != static_cast<sf_count_t>(_samples.size()) || closed != 0)
        throw std::runtime_error("cannot write all of " + file.string());
}

}  // namespace soundgen
