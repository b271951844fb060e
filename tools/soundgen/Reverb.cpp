/*
 * Adds a reverberant tail to a stereo piece in place. AddReverb folds the piece to quiet mono,
 * runs it through Tail once per side with different delay lengths, and mixes both results back
 * over the dry sound. Within Tail, parallel combs make the repeating echoes and a chain of
 * all-passes then smears them into a dense wash.
 */
#include "tools/soundgen/Reverb.h"

#include <array>
#include <vector>

namespace soundgen {
namespace {

// Delay lengths in samples, all different so that the combs' echoes do not fall together.
constexpr std::array<int, 8> COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALL_PASSES = {556, 441, 341, 225};
constexpr int STEREO_SPREAD = 23;

class Comb {
public:
    explicit Comb(int length) : _line(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float input, float feedback, float damping) {
        const float output = _line[_at];
        // A low-pass inside the loop: each round trip loses more of the highs, and a larger
        // damping loses them sooner.
        _filtered = output * (1 - damping) + _filtered * damping;
        _line[_at] = input + _filtered * feedback;
        // The slot just written is read again after a full turn, so the line's size is the delay.
        if (++_at == _line.size()) _at = 0;
        return output;
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
    float _filtered = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : _line(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float input) {
        const float delayed = _line[_at];
        _line[_at] = input + delayed * 0.5f;
        if (++_at == _line.size()) _at = 0;
        return delayed - input;
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
};

// One channel's tail of the mono input.
std::vector<float> Tail(const std::vector<float>& input, int spread, const ReverbSettings& s) {
    std::vector<Comb> combs;
    for (int length : COMBS) combs.emplace_back(length + spread);
    std::vector<AllPass> allPasses;
    for (int length : ALL_PASSES) allPasses.emplace_back(length + spread);
    // The output is as long as the input, so the tail is cut at the end of the piece unless
    // silence was left there.
    std::vector<float> out(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0;
        for (Comb& comb : combs) sum += comb.Process(input[i], s.roomSize, s.damping);
        for (AllPass& pass : allPasses) sum = pass.Process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

void AddReverb(Stereo& piece, const ReverbSettings& settings) {
    std::vector<float> mono(piece.Frames());
    // The combs sum eight paths; this keeps the tail about as loud as the dry sound.
    constexpr float INPUT_GAIN = 0.015f;
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (piece.left[i] + piece.right[i]) * INPUT_GAIN;
    // Both tails come from the mono copy, so neither side's wet sound feeds the other.
    const std::vector<float> left = Tail(mono, 0, settings), right = Tail(mono, STEREO_SPREAD, settings);
    const float wet = settings.wet * 3;  // Freeverb's fixed wet scale
    for (std::size_t i = 0; i < mono.size(); ++i) {
        piece.left[i] += left[i] * wet;
        piece.right[i] += right[i] * wet;
    }
}

}  // namespace soundgen
