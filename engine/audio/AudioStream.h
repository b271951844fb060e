#pragma once
// Reads a streamed clip's file a block at a time as 16-bit frames, from the start again when
// looping. A file that ends before the length its header gave is damaged: that is logged once
// and the stream ends there, so the track stops instead of the game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

struct sf_private_tag;

namespace engine {

class AudioStream {
public:
    // None (logged) when the file cannot be opened any more.
    static std::unique_ptr<AudioStream> Open(const AudioClipPtr& clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Up to `frames` interleaved frames into `out`; fewer only at the end of a stream that does
    // not loop (0 once it has ended) or of a damaged file.
    std::size_t Read(std::int16_t* out, std::size_t frames, bool loop);
    bool Ended() const { return _ended; }

private:
    AudioStream(sf_private_tag* file, AudioClipPtr clip) : _file(file), _clip(std::move(clip)) {}
    bool Rewind();

    sf_private_tag* _file;
    AudioClipPtr _clip;
    std::size_t _position = 0;  // frames read since the start of the file
    bool _ended = false;
};

}  // namespace engine
