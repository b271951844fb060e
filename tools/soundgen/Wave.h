#pragma once
// A mono sound being made: samples in -1..1 at 44.1 kHz, written as 16-bit WAV.
#include <filesystem>
#include <vector>

namespace soundgen {

// Ramps the ends from and to silence so playback neither starts nor stops with a click.
void FadeEnds(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds);

class Wave {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit Wave(double seconds);

    std::vector<float>& Samples() { return _samples; }
    const std::vector<float>& Samples() const { return _samples; }
    double Seconds() const { return static_cast<double>(_samples.size()) / SAMPLE_RATE; }
    static double TimeOf(std::size_t sample) { return static_cast<double>(sample) / SAMPLE_RATE; }

    void FadeEnds(double fadeInSeconds, double fadeOutSeconds) { soundgen::FadeEnds(_samples, fadeInSeconds, fadeOutSeconds); }
    // The sound that, played at `pitch`, is heard as this one: resampled to pitch × its length,
    // with what would alias above the new Nyquist frequency filtered out first.
    Wave ForPlaybackPitch(double pitch) const;
    // Creates missing folders; throws std::runtime_error when the file cannot be written.
    void SaveWav(const std::filesystem::path& file) const;

private:
    std::vector<float> _samples;
};

}  // namespace soundgen
