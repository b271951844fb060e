// The confetti: pieces rain inside the rectangle, on real time, never more than the pool,
// never catching touches, and all are gone a lifetime after it stops.
#include "engine/ui/Particles.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using ParticlesTest = UiFixture;

TEST_F(ParticlesTest, PiecesFallInsideTheRectangleWhileTheGameIsPausedAndEndWithTheirLife) {
    Node* area = Box(canvasNode, "Confetti", {576, 1024}, {1000, 1600});
    // The area's own picture would otherwise catch the touch at its centre and spoil the "none"
    // check below.
    area->GetComponent<Image>()->raycastTarget = false;
    auto* particles = area->AddComponent<Particles>();
    // A fixed seed repeats the same rain on each run, so the bounds below cannot fail by chance.
    particles->SetSeed(7);
    particles->maxParticles = 80;
    particles->emissionDuration = 2;
    Time::SetTimeScale(0);  // a pausing popup is open
    particles->Play();
    // The burst is out as soon as Play returns, before a frame has passed.
    EXPECT_EQ(particles->AliveCount(), particles->burstCount);

    float highest = -1e9f;
    // 90 frames of 1/60 s make 1.5 s, which is still within the 2 s of emission.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Tick(kFrame);
        ASSERT_LE(static_cast<int>(area->ChildCount()), 80) << "the pool is never exceeded";
    }
    const Rect rect = area->LocalRect();
    int pieces = 0;
    for (const auto& child : area->Children()) {
        // Inactive children count towards the pool limit above, but they are not in the air, so
        // their places are not checked.
        if (!child->ActiveSelf()) continue;
        ++pieces;
        const Vec2 at = child->LocalPosition();
        // Pieces may stray up to 100 units past either side of the 1000 wide area.
        EXPECT_GT(at.x, rect.x - 100);
        EXPECT_LT(at.x, rect.x + rect.width + 100);
        highest = std::max(highest, at.y);
    }
    EXPECT_GT(pieces, 60) << "it keeps raining";
    EXPECT_LT(highest, rect.y + rect.height) << "1.5 s in, every piece has come down into view";
    EXPECT_EQ(HitName({576, 1024}), "none") << "confetti never takes a touch";

    engine.Tick(kFrame);
    const Vec2 before = area->GetChild(0)->LocalPosition();
    engine.Tick(kFrame);
    // The time scale is still 0, so only unscaled time can have moved the piece.
    EXPECT_NE(area->GetChild(0)->LocalPosition(), before) << "on real time";

    // Seven more seconds cover the rest of the emission and the life of the last pieces.
    for (int frame = 0; frame < 60 * 7; ++frame) engine.Tick(kFrame);
    EXPECT_FALSE(particles->IsPlaying()) << "emission ends after its duration";
    EXPECT_EQ(particles->AliveCount(), 0);
    // The scale is set through a static call, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(ParticlesTest, StopLetsThePiecesInTheAirFinishAndPlayStartsAgain) {
    Node* area = Box(canvasNode, "Confetti", {576, 1024}, {800, 800});
    auto* particles = area->AddComponent<Particles>();
    particles->emissionDuration = 0;  // for ever
    particles->Play();
    for (int frame = 0; frame < 60; ++frame) engine.Tick(kFrame);
    particles->Stop();
    const int inTheAir = particles->AliveCount();
    EXPECT_GT(inTheAir, 0);
    engine.Tick(kFrame);
    // At most, not equal: pieces may reach the end of their life in this very frame.
    EXPECT_LE(particles->AliveCount(), inTheAir) << "no new pieces";
    for (int frame = 0; frame < 60 * 5; ++frame) engine.Tick(kFrame);
    EXPECT_EQ(particles->AliveCount(), 0);
    particles->Play();
    engine.Tick(kFrame);
    EXPECT_GT(particles->AliveCount(), 0);
}

}  // namespace
}  // namespace engine::test
