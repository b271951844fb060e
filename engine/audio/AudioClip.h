#pragma once
// Decoded sound: interleaved float samples in [-1, 1] with their channel count and rate.
// Clips are immutable and shared; backends cache their own buffer per clip (by Id()).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Decodes a WAV or OGG file; none (logged) when it cannot be read.
    static AudioClipPtr Load(const std::string& path);
    // None (logged) when the sample count is not a whole number of frames or the format is
    // not one a player can play (1 or 2 channels, a positive rate).
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int sampleRate);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    std::uint64_t Id() const { return _id; }

    AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
    std::uint64_t _id;
};

}  // namespace engine
