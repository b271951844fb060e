/*
 * Writes a half-amplitude sine, equal in both channels, in blocks of up to 4096 frames until the
 * requested length is reached.
 */
#pragma once
// Writes a stereo 440 Hz tone as Ogg Vorbis, for tests that stream music from a file.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

inline void WriteToneOgg(const std::string& path, float seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path << ": " << sf_strerror(nullptr);
    std::vector<float> block(4096 * 2);
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t now = std::min<std::size_t>(4096, frames - done);
        // The phase counts from the start of the file, so the wave runs on unbroken between
        // blocks. 0.0627 radians a sample times 44100, divided by 2π, is about 440 Hz.
        for (std::size_t i = 0; i < now; ++i)
            block[2 * i] = block[2 * i + 1] = 0.5f * std::sin(static_cast<float>(done + i) * 0.0627f);
        sf_writef_float(file, block.data(), static_cast<sf_count_t>(now));
        done += now;
    }
    sf_close(file);
}
