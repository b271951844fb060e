/*
 * Owns one open libsndfile handle per stream, from Open until the destructor closes it. Read fills
 * the caller's block and counts its progress in `_position`, which tells a proper end from a
 * damaged file and which Rewind sets back for a loop.
 */
#include "engine/audio/AudioStream.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioStream> AudioStream::Open(const AudioClipPtr& clip) {
    SF_INFO info{};
    SNDFILE* file = sf_open(clip->Path().c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("Audio: cannot open '" + clip->Path() + "' to stream it: " + sf_strerror(nullptr));
        return nullptr;
    }
    // Read steps through its buffer by the clip's channel count, so a file that now has more
    // channels would write past the end.
    if (info.channels != clip->Channels() || info.samplerate != clip->SampleRate()) {
        Log::Error("Audio: '" + clip->Path() + "' changed since it was opened; not streaming it");
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<AudioStream>(new AudioStream(file, clip));
}

AudioStream::~AudioStream() { sf_close(_file); }

// `out` needs room for `frames` times the channel count. Looping a 1000-frame file from position
// 900, a request for 300 reads 100, rewinds and reads 200.
std::size_t AudioStream::Read(std::int16_t* out, std::size_t frames, bool loop) {
    std::size_t filled = 0;
    const auto channels = static_cast<std::size_t>(_clip->Channels());
    while (filled < frames && !_ended) {
        const sf_count_t got =
            sf_readf_short(_file, out + filled * channels, static_cast<sf_count_t>(frames - filled));
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            _position += static_cast<std::size_t>(got);
            continue;
        }
        // This comes before the loop test, so a file that yields nothing after a rewind ends
        // instead of spinning here.
        if (_position < _clip->Frames()) {
            Log::Error("Audio: '" + _clip->Path() + "' is damaged: it ends after " + std::to_string(_position) +
                       " of " + std::to_string(_clip->Frames()) + " frames (" + sf_strerror(_file) + ")");
            _ended = true;
        } else if (!loop || !Rewind()) {
            _ended = true;
        }
    }
    return filled;
}

bool AudioStream::Rewind() {
    if (sf_seek(_file, 0, SEEK_SET) != 0) {
        Log::Error("Audio: cannot go back to the start of '" + _clip->Path() + "' to loop it");
        return false;
    }
    _position = 0;
    return true;
}

}  // namespace engine
