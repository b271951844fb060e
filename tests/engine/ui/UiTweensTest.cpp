/*
 * Checks that colour and fade tweens reach the right values as frames pass, and that visual
 * setters mark the frame dirty only on a real change. The tests step the engine by hand and read
 * the components afterwards.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The tolerance absorbs the rounding of interpolated float channels.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

using UiTweens = UiFixture;

TEST_F(UiTweens, ColourAndFadesStartFromTheValueAtStartAndTargetTheComponent) {
    auto* image = Box(canvasNode, "Card", {100, 100}, {100, 100})->GetComponent<Image>();
    auto* group = canvasNode->AddComponent<CanvasGroup>();
    image->SetColor({1, 0, 0, 1});
    // Runs from 0.5 s to 1.5 s and takes its start colour when the delay is over, so it blends
    // from the green set below, not from red.
    DOColor(image, {0, 0, 1, 1}, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    DOFade(group, 0, 1)->SetEase(Ease::Linear);
    image->SetColor({0, 1, 0, 1});  // changed before the delayed colour tween starts
    // The registry compares addresses, and a base class pointer may differ from the Image pointer,
    // hence the cast.
    EXPECT_TRUE(engine.Tweens().IsTweening(static_cast<const Component*>(image)));
    EXPECT_TRUE(engine.Tweens().IsTweening(static_cast<const Component*>(group)));

    // 1/64 is exact in binary, so 64 steps add up to 1 s without drift.
    for (int i = 0; i < 64; ++i) engine.Tick(1 / 64.f);  // 1 s: colour half way, fade done
    ExpectColorNear(image->color(), {0, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->InheritedAlpha(), 0);

    for (int i = 0; i < 32; ++i) engine.Tick(1 / 64.f);
    ExpectColorNear(image->color(), {0, 0, 1, 1});
    EXPECT_FALSE(engine.Tweens().IsTweening(static_cast<const Component*>(image)));
    // Fading a picture moves only its alpha; the blue stays.
    DOFade(image, 0.25f, 0.5f);
    for (int i = 0; i < 32; ++i) engine.Tick(1 / 64.f);
    ExpectColorNear(image->color(), {0, 0, 1, 0.25f});
}

TEST_F(UiTweens, VisualChangesMarkTheFrameDirtyOnlyWhenSomethingChanges) {
    auto* image = Box(canvasNode, "Card", {100, 100}, {100, 100})->GetComponent<Image>();
    // Building the box may have marked the frame, so the test starts from a cleared flag.
    engine.ClearDirty();
    image->SetColor(image->color());
    image->SetSprite(nullptr);
    EXPECT_FALSE(engine.IsDirty());
    image->SetSprite(Sprite::White());
    EXPECT_TRUE(engine.IsDirty());
    engine.ClearDirty();
    image->SetTint({1, 1, 1, 0.5f});
    EXPECT_TRUE(engine.IsDirty());
}

}  // namespace
}  // namespace engine::test
