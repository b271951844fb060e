#pragma once
// A stereo piece of music being made: two channels in -1..1 at the sound sample rate.
#include <cstddef>
#include <vector>

namespace soundgen {

// Constant-power gains of a pan position (-1 left … 1 right).
struct PanGains {
    float left, right;
    static PanGains At(float pan);
};

struct Stereo {
    explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t Frames() const { return left.size(); }
    void Add(std::size_t frame, float sample, PanGains gains) {
        if (frame >= left.size()) return;
        left[frame] += sample * gains.left;
        right[frame] += sample * gains.right;
    }

    std::vector<float> left, right;
};

}  // namespace soundgen
