#pragma once
// A confetti effect of the engine's own making: paper pieces (plain tinted rectangles) rain
// from the top edge of the node's rectangle, sway, tumble and fall, fading out at the end of
// their life. The pieces are children of the node, pooled, and never catch touches. It runs
// on unscaled time, so it celebrates behind a paused game too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {

class Image;
class Node;

class Particles : public Component {
public:
    int maxParticles = 160;
    int burstCount = 80;         // pieces at once when it starts playing
    float emissionRate = 40;     // pieces a second after that
    float emissionDuration = 4;  // seconds of emission; 0 or less: for ever
    float lifetime = 4;          // seconds
    float fallSpeedMin = 260, fallSpeedMax = 520;  // local units a second
    Vec2 pieceSizeMin{22, 12}, pieceSizeMax{40, 20};
    std::vector<Color> colors{{0.98f, 0.80f, 0.30f, 1}, {0.91f, 0.30f, 0.33f, 1}, {0.25f, 0.62f, 0.92f, 1},
                              {0.35f, 0.80f, 0.45f, 1}, {0.97f, 0.97f, 0.97f, 1}, {0.70f, 0.45f, 0.90f, 1}};

    void Play();
    void Stop();  // no new pieces; those in the air finish their fall
    bool IsPlaying() const { return _emitting; }
    int AliveCount() const;
    // For reproducible pictures and tests.
    void SetSeed(unsigned seed) { _random = SeededRandom(seed); }

private:
    struct Piece {
        Node* node = nullptr;
        Image* image = nullptr;
        Vec2 velocity;
        float age = 0, life = 0;
        float spin = 0;          // degrees a second
        float swayPhase = 0, swaySpeed = 0, swayWidth = 0;
        float flipSpeed = 0;     // turns a second of the paper about its long axis
        float baseX = 0;
        bool alive = false;
    };
    Routine Run();
    void Emit();
    void Advance(Piece& p, float dt) const;

    std::vector<Piece> _pieces;
    SeededRandom _random;
    bool _emitting = false;
    bool _running = false;
    float _sinceStart = 0, _emitDebt = 0;
};

}  // namespace engine
