/*
 * Emits pieces into a pool and moves them from one coroutine. Play resets the emission clock,
 * fires the burst and starts Run unless it is still going from an earlier call. Run then emits and
 * advances the pieces frame by frame until emission has ended and the last piece has died. A dead
 * piece keeps its node, hidden, for Emit to fill with new random values.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
constexpr float kFadeShare = 0.2f;  // the last fifth of a life fades out
}

void Particles::Play() {
    _emitting = true;
    _sinceStart = 0;
    _emitDebt = 0;
    for (int i = 0; i < burstCount; ++i) Emit();
    // A second loop would advance the pieces twice a frame, so playing again during a fall only
    // renews the emission.
    if (!_running) {
        _running = true;
        StartCoroutine(Run());
    }
}

void Particles::Stop() { _emitting = false; }

int Particles::AliveCount() const {
    return static_cast<int>(std::ranges::count_if(_pieces, [](const Piece& p) { return p.alive; }));
}

Routine Particles::Run() {
    while (_emitting || AliveCount() > 0) {
        co_await NextFrame{};
        const float dt = Time::unscaledDeltaTime();
        if (_emitting) {
            _sinceStart += dt;
            if (emissionDuration > 0 && _sinceStart >= emissionDuration) _emitting = false;
            // Fractions of a piece carry over between frames: at 40 a second and 0.02 s a frame
            // the debt grows to 0.8, then 1.6, which emits one and keeps 0.6. A piece refused by a
            // full pool is still paid off, so no backlog bursts out later.
            for (_emitDebt += emissionRate * dt; _emitDebt >= 1; _emitDebt -= 1) Emit();
        }
        for (Piece& p : _pieces)
            if (p.alive) Advance(p, dt);
    }
    _running = false;
}

void Particles::Emit() {
    auto free = std::ranges::find_if(_pieces, [](const Piece& p) { return !p.alive; });
    if (free == _pieces.end()) {
        // The pool grows only while it has no dead piece to reuse, and at the limit the new piece
        // is dropped.
        if (static_cast<int>(_pieces.size()) >= maxParticles) return;
        Piece piece;
        piece.node = GetNode()->CreateChild("Piece");
        piece.image = piece.node->AddComponent<Image>();
        piece.image->SetSprite(Sprite::White());
        piece.image->raycastTarget = false;
        _pieces.push_back(piece);
        // The iterator is taken anew because push_back may have moved the vector's storage.
        free = _pieces.end() - 1;
    }
    Piece& p = *free;
    const Rect area = GetNode()->LocalRect();
    auto between = [this](float a, float b) { return a + (b - a) * _random.Value(); };
    p.alive = true;
    p.age = 0;
    p.life = lifetime * between(0.75f, 1.0f);
    p.baseX = between(area.x, area.x + area.width);
    // Pieces start just above the top edge, some already a little way down so a burst
    // does not arrive as one line.
    const float startY = area.y + area.height + between(-0.25f, 0.05f) * area.height;
    p.velocity = {between(-60, 60), -between(fallSpeedMin, fallSpeedMax)};
    p.spin = between(-240, 240);
    p.swayPhase = between(0, 2 * std::numbers::pi_v<float>);
    p.swaySpeed = between(1.5f, 3.5f);
    p.swayWidth = between(20, 70);
    p.flipSpeed = between(0.6f, 1.8f);
    p.node->SetSizeDelta({between(pieceSizeMin.x, pieceSizeMax.x), between(pieceSizeMin.y, pieceSizeMax.y)});
    p.node->SetLocalPosition({p.baseX, startY});
    p.node->SetLocalRotation(between(0, 360));
    p.image->SetColor(colors.empty() ? Color::White() : colors[_random.Next(static_cast<int>(colors.size()))]);
    p.node->SetActive(true);
}

void Particles::Advance(Piece& p, float dt) const {
    p.age += dt;
    if (p.age >= p.life) {
        p.alive = false;
        p.node->SetActive(false);
        return;
    }
    p.baseX += p.velocity.x * dt;
    const Vec2 at = p.node->LocalPosition();
    p.swayPhase += p.swaySpeed * dt;
    // The sway is an offset from baseX, which drifts on its own; adding it to the last position
    // instead would pile up from frame to frame.
    p.node->SetLocalPosition({p.baseX + std::sin(p.swayPhase) * p.swayWidth, at.y + p.velocity.y * dt});
    p.node->SetLocalRotation(p.node->LocalRotation() + p.spin * dt);
    // Paper turning over shows its edge: the height shrinks and grows.
    const float flip = std::cos(2 * std::numbers::pi_v<float> * p.flipSpeed * p.age);
    // The floor of 0.15 keeps a thin edge visible when the piece is seen side on.
    p.node->SetLocalScale({1, std::max(0.15f, std::abs(flip))});
    Color c = p.image->color();
    const float fadeFrom = p.life * (1 - kFadeShare);
    // With a life of 4 the fade starts at 3.2, and at age 3.6 the alpha is 1 - 0.4 / 0.8 = 0.5.
    c.a = p.age < fadeFrom ? 1 : 1 - (p.age - fadeFrom) / (p.life * kFadeShare);
    p.image->SetColor(c);
}

}  // namespace engine
