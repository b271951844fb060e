#pragma once
// Sound to play: either decoded (interleaved float samples in [-1, 1], for short effects) or
// streamed (a compressed file read a little at a time while it plays, for music, so a track
// never sits decoded in memory). Clips are immutable and shared; backends cache their own
// buffer per decoded clip (by Id()) and open a stream per playing voice of a streamed one.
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
    // Reads only what the file holds (channels, rate, length); the sound is decoded as it
    // plays. None (logged) when the file cannot be opened or holds nothing playable.
    static AudioClipPtr Stream(const std::string& path);
    // None (logged) when the sample count is not a whole number of frames or the format is
    // not one a player can play (1 or 2 channels, a positive rate).
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int sampleRate);

    const std::string& Name() const { return _name; }
    bool IsStreamed() const { return _streamed; }
    // The file a streamed clip plays from (its name).
    const std::string& Path() const { return _name; }
    // Empty for a streamed clip.
    const std::vector<float>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _frames; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    std::uint64_t Id() const { return _id; }

    AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);
    AudioClip(std::string path, std::size_t frames, int channels, int sampleRate);  // streamed

private:
    std::string _name;
    std::vector<float> _samples;
    std::size_t _frames;
    int _channels;
    int _sampleRate;
    bool _streamed;
    std::uint64_t _id;
};

}  // namespace engine
