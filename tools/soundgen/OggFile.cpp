#include "tools/soundgen/OggFile.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "tools/soundgen/Wave.h"

namespace soundgen {

void WriteOgg(const Stereo& piece, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw std::runtime_error("cannot create " + file.parent_path().string() + ": " + error.message());
    SF_INFO info{};
    info.samplerate = Wave::SAMPLE_RATE;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // 0 is the best quality, 1 the smallest file; this is about 110 kbit/s, transparent for soft music.
    double level = 0.65;
    sf_command(out, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> interleaved(piece.Frames() * 2);
    for (std::size_t i = 0; i < piece.Frames(); ++i) {
        interleaved[2 * i] = piece.left[i];
        interleaved[2 * i + 1] = piece.right[i];
    }
    // The encoder works on the stack: large writes overflow it, so the piece goes in blocks.
    constexpr sf_count_t BLOCK = 4096;
    const auto frames = static_cast<sf_count_t>(piece.Frames());
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t now = sf_writef_float(out, interleaved.data() + 2 * written, std::min(BLOCK, frames - written));
        if (now <= 0) break;
        written += now;
    }
    const int closed = sf_close(out);
    if (written != frames || closed != 0) throw std::runtime_error("cannot write all of " + file.string());
}

}  // namespace soundgen
