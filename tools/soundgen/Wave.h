#pragma once
// A mono sound being made: samples in -1..1 at 44.1 kHz, written as 16-bit WAV.
#include <filesystem>
#include <vector>

namespace soundgen {

class Wave {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit Wave(double seconds);

    std::vector<float>& Samples() { return _samples; }
    const std::vector<float>& Samples() const { return _samples; }
    double Seconds() const { return static_cast<double>(_samples.size()) / SAMPLE_RATE; }
    static double TimeOf(std::size_t sample) { return static_cast<double>(sample) / SAMPLE_RATE; }

    // Scales so the loudest sample reaches `peak`: every sound sits at a known level and
    // none can clip.
    void Normalize(float peak);
    // Ramps the ends from and to silence so playback neither starts nor stops with a click.
    void FadeEnds(double fadeInSeconds, double fadeOutSeconds);
    // Creates missing folders; throws std::runtime_error when the file cannot be written.
    void SaveWav(const std::filesystem::path& file) const;

private:
    std::vector<float> _samples;
};

}  // namespace soundgen
