/*
 * Sound piles up in memory until Write turns all of it into a file; writing leaves the samples in
 * place, so a later Write contains the earlier sound too.
 */
#include "engine/audio/AudioRecorder.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {

void AudioRecorder::Append(const std::vector<float>& interleavedStereo) {
    _samples.insert(_samples.end(), interleavedStereo.begin(), interleavedStereo.end());
}

bool AudioRecorder::Write(const std::string& path) const {
    SF_INFO info{};
    info.samplerate = _sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        Log::Failure("Audio: cannot write the recording to '" + path + "': " + sf_strerror(nullptr));
        return false;
    }
    // Rounded off rather than wrapped where the mix went over full scale.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // Counted in left-right pairs: 5 samples give 2 frames, and the odd last one is not written.
    const auto frames = static_cast<sf_count_t>(Frames());
    const bool complete = sf_writef_float(file, _samples.data(), frames) == frames;
    // Closing comes first in the test so that it happens even after a short write; swapped, the
    // handle would leak.
    if (sf_close(file) != 0 || !complete) {
        Log::Failure("Audio: the recording '" + path + "' is incomplete");
        return false;
    }
    Log::Info("Audio: " + std::to_string(Seconds()) + " s of sound recorded to '" + path + "'");
    return true;
}

}  // namespace engine
