#pragma once
// Keeps everything OpenAL's loopback device mixed, frame after frame, and writes it as a
// 16-bit stereo WAV: what a player would have heard, for listening and for tests.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioRecorder {
public:
    explicit AudioRecorder(int sampleRate) : _sampleRate(sampleRate) {}
    void Append(const std::vector<float>& interleavedStereo);
    std::size_t Frames() const { return _samples.size() / 2; }
    double Seconds() const { return static_cast<double>(Frames()) / _sampleRate; }
    // Creates or replaces the file; false (logged) when it cannot be written.
    bool Write(const std::string& path) const;

private:
    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace engine
