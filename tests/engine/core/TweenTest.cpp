// Tweens: easing, loops, options, completion exactly once, targets and the node shortcuts.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreTestSupport.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRegistry.h"

using namespace engine;
using namespace coretest;

namespace {

// The tweens made here read and write value through lambdas that hold this, so a Fixture must stay
// in place for as long as its engine can still tick one of them. sets counts the writes, which
// lets a test tell "not written yet" from "written with the same number".
struct Fixture {
    Engine engine;
    float value = 0;
    int sets = 0;
    TweenPtr Tween(float end, float duration) {
        return To<float>([this] { return value; }, [this](float v) { value = v; ++sets; }, end, duration);
    }
    // The frame count is rounded, not cut off, because a float quotient such as 0.25 / 0.01 may
    // land just below 25 and would then lose a frame. A step of a hundredth makes 25 frames of a
    // quarter second.
    void Seconds(float s, float step = 1.f / 100) { Frames(engine, static_cast<int>(std::lround(s / step)), step); }
};

}  // namespace

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum by number, so Linear has to stay the first ease and InOutBounce the
    // last, with no gaps between them. An ease added after InOutBounce would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // Both ends are compared exactly, without a tolerance: an ease that ended at 0.9999 would
        // leave a tweened value short of its target.
        EXPECT_EQ(Evaluate(ease, 0), 0) << e;
        EXPECT_EQ(Evaluate(ease, 1), 1) << e;
        // Continuous at the ends (the circular curves are steep there).
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0, 0.05f) << e;
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1, 0.05f) << e;
    }
}

TEST(Tween, EasesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The numbers come from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // InExpo at 0.5 is 2 to the power -5 = 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    // The back and elastic cases leave the range 0 to 1 on purpose, so callers can't assume a
    // clamped result. OutBounce is sampled at the two points where it touches 1 before its end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},          {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},      {Ease::OutCirc, 0.4f, 0.8f},       {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::OutBounce, 2 / 2.75f, 1},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Tween, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        LoopType type;
        float at[3];  // values a quarter into loops 1, 2 and 3
        float end;
    };
    // With a tween from 0 to 10, a quarter of a linear loop is 2.5. Yoyo runs its second loop from
    // 10 down to 0, hence 7.5, and its third upwards again, so an odd number of loops ends at 10.
    // Incremental starts each loop where the last one ended: 10 + 2.5, then 20 + 2.5, and 30 at
    // the end.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 2.5f, 2.5f}, 10},
        {LoopType::Yoyo, {2.5f, 7.5f, 2.5f}, 10},
        {LoopType::Incremental, {2.5f, 12.5f, 22.5f}, 30},
    };
    for (const Case& c : cases) {
        Fixture f;
        bool completed = false;
        f.Tween(10, 1)->SetEase(Ease::Linear)->SetLoops(3, c.type)->OnComplete([&] { completed = true; });
        // The samples fall at 0.25, 1.25 and 2.25 seconds. The last pass of the loop below moves
        // on to 3.25 seconds, past the end of the third loop, so the final value and the
        // completion can be checked straight after it.
        f.Seconds(0.25f);
        for (int loop = 0; loop < 3; ++loop) {
            EXPECT_NEAR(f.value, c.at[loop], 1e-3f) << static_cast<int>(c.type) << " loop " << loop;
            f.Seconds(1);
        }
        EXPECT_FLOAT_EQ(f.value, c.end);
        EXPECT_TRUE(completed);
    }
    Fixture endless;
    bool completed = false;
    // A loop count of -1 means no end: after 100 one-second loops the tween is still registered
    // and its callback has not run.
    endless.Tween(10, 1)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { completed = true; });
    endless.Seconds(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(endless.engine.Tweens().Count(), 1u);
}

TEST(Tween, DelayReadsTheStartValueWhenTheTweenStartsAndRelativeAddsToIt) {
    Fixture f;
    f.Tween(5, 1)->SetDelay(0.5f)->SetRelative()->SetEase(Ease::Linear);
    f.Seconds(0.25f);
    EXPECT_EQ(f.sets, 0);
    f.value = 100;  // changed during the delay
    // This brings the time to one second, which is half a second of delay and half of the tween.
    // Starting from the 100 set during the delay, the relative end is 105, so halfway is 100 + 5 /
    // 2 = 102.5. Had the start been read at creation, the value would be near 2.5.
    f.Seconds(0.75f);
    EXPECT_NEAR(f.value, 102.5f, 1e-2f);
    f.Seconds(1);
    EXPECT_FLOAT_EQ(f.value, 105);
}

TEST(Tween, ValuesOfEveryKindTween) {
    Engine engine;
    Vec2 v{0, 0};
    Color c = Color::Black();
    To<Vec2>([&] { return v; }, [&](Vec2 x) { v = x; }, {10, -10}, 1)->SetEase(Ease::Linear);
    To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1)->SetEase(Ease::Linear);
    // Thirty frames of the default step are half of the one-second tweens, so each component
    // should be midway. Alpha is 1 in both colours and must not dip on the way.
    Frames(engine, 30);
    EXPECT_NEAR(v.x, 5, 1e-3f);
    EXPECT_NEAR(v.y, -5, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

// Completion steps (the end state and the callback) happen once, whichever way the tween ends.
TEST(Tween, CompletingRunsTheCompletionStepsExactlyOnce) {
    struct Case {
        const char* name;
        // Ends the tween in the way under test, in some cases more than once.
        std::function<void(Fixture&, Tween&)> complete;
        // Runs from within the completion callback, to show that completing a tween which is
        // already completing does not call the callback again.
        std::function<void(Fixture&, Tween&)> insideCallback;
    };
    const auto none = [](Fixture&, Tween&) {};
    const Case cases[] = {
        {"Complete twice", [](Fixture&, Tween& t) { t.Complete(); t.Complete(); }, none},
        {"by tag twice", [](Fixture& f, Tween&) { f.engine.Tweens().Complete("tag"); f.engine.Tweens().Complete("tag"); }, none},
        {"by target", [](Fixture& f, Tween&) { f.engine.Tweens().Complete(&f.value); }, none},
        {"Kill(true)", [](Fixture&, Tween& t) { t.Kill(true); t.Kill(true); }, none},
        {"completed, then time passes", [](Fixture& f, Tween& t) { t.Complete(); f.Seconds(2); }, none},
        {"finished by itself, then completed", [](Fixture& f, Tween& t) { f.Seconds(2); t.Complete(); f.engine.Tweens().Complete("tag"); }, none},
        {"completed again from its own callback", [](Fixture& f, Tween&) { f.engine.Tweens().Complete("tag"); },
         [](Fixture& f, Tween& t) { t.Complete(); f.engine.Tweens().Complete("tag"); }},
        {"finishing by itself, completed from its callback", [](Fixture& f, Tween&) { f.Seconds(2); },
         [](Fixture& f, Tween&) { f.engine.Tweens().Complete("tag"); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        int completions = 0;
        // Holding the pointer keeps the tween alive after the registry lets go of it, so that it
        // can still be completed again and asked whether it is active.
        TweenPtr t = f.Tween(10, 1);
        // The callback gets a raw pointer because the tween owns the callback: a captured TweenPtr
        // would make the tween own itself and never be freed.
        t->SetId("tag")->SetTarget(&f.value)->OnComplete([&, raw = t.get()] {
            ++completions;
            c.insideCallback(f, *raw);
        });
        c.complete(f, *t);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FLOAT_EQ(f.value, 10) << c.name;
        EXPECT_FALSE(t->IsActive()) << c.name;
        EXPECT_FALSE(f.engine.Tweens().IsTweening("tag")) << c.name;
        // An ended tween stops counting as tweening at once, as checked above, but the registry is
        // only expected to be empty after a tick. Zero seconds are enough for that.
        f.engine.Tick(0);
        EXPECT_TRUE(f.engine.Tweens().Empty()) << c.name;
    }
}

TEST(Tween, CompletingATagToleratesCallbacksThatMakeAndCompleteOtherTweens) {
    Fixture f;
    int firstDone = 0, secondDone = 0, madeDone = 0;
    // Declared ahead of the first tween so that its callback can capture it by reference. It is
    // assigned before the tag is completed, which is when the callback first uses it.
    TweenPtr second;
    f.Tween(1, 1)->SetId("group")->OnComplete([&] {
        ++firstDone;
        // The second tween carries the same tag, so the running command would reach it as well. It
        // has to be skipped by then, or secondDone would be 2.
        second->Complete();
        To<float>([] { return 0.f; }, [](float) {}, 1, 1)->SetId("group")->OnComplete([&] { ++madeDone; });
    });
    second = f.Tween(1, 1);
    second->SetId("group")->OnComplete([&] { ++secondDone; });
    f.engine.Tweens().Complete("group");
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(madeDone, 0) << "made during the command: not part of it";
    EXPECT_TRUE(f.engine.Tweens().IsTweening("group"));
}

TEST(Tween, KillStopsWithoutCompletion) {
    Fixture f;
    bool completed = false;
    TweenPtr t = f.Tween(10, 1);
    t->SetId("tag")->OnComplete([&] { completed = true; });
    f.Seconds(0.5f);
    const float reached = f.value;
    // Kill by tag returns how many tweens it stopped. Without the true argument used in the
    // completion cases, the value stays where it was, about halfway, and does not jump to 10.
    EXPECT_EQ(f.engine.Tweens().Kill("tag"), 1);
    f.Seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(f.value, reached);
    EXPECT_FALSE(t->IsActive());
}

TEST(Tween, NodeShortcutsTargetTheNodeAndReachTheirEnd) {
    Engine engine;
    Node* parent = TopLevel(engine, "Parent");
    // The parent is moved and turned so that world and local results differ. A child starts at
    // world position (100, 100), which is why DOMoveX ends at (300, 100) while DOLocalMoveX ends
    // at (5, 0). With the parent at 10 degrees, a local rotation of 90 is 100 in the world, and a
    // relative world rotation by 90 also ends at 10 + 90 = 100.
    parent->SetAnchoredPosition({100, 100});
    parent->SetLocalRotation(10);
    struct Case {
        const char* name;
        std::function<TweenPtr(Node*)> start;
        std::function<bool(Node*)> reached;
    };
    // World positions pass through the parent's rotation and back, so they are compared with a
    // small tolerance.
    auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
    const Case cases[] = {
        {"DOMove", [](Node* n) { return DOMove(n, {300, 400}, 1); }, [&](Node* n) { return near(n->Position(), {300, 400}); }},
        {"DOMoveX", [](Node* n) { return DOMoveX(n, 300, 1); }, [&](Node* n) { return near(n->Position(), {300, 100}); }},
        {"DOMoveY", [](Node* n) { return DOMoveY(n, 400, 1); }, [&](Node* n) { return near(n->Position(), {100, 400}); }},
        {"DOLocalMove", [](Node* n) { return DOLocalMove(n, {5, 6}, 1); }, [&](Node* n) { return near(n->LocalPosition(), {5, 6}); }},
        {"DOLocalMoveX", [](Node* n) { return DOLocalMoveX(n, 5, 1); }, [&](Node* n) { return near(n->LocalPosition(), {5, 0}); }},
        {"DOLocalMoveY", [](Node* n) { return DOLocalMoveY(n, 6, 1); }, [&](Node* n) { return near(n->LocalPosition(), {0, 6}); }},
        {"DOAnchorPos", [](Node* n) { return DOAnchorPos(n, {7, 8}, 1); }, [&](Node* n) { return near(n->AnchoredPosition(), {7, 8}); }},
        {"DOScale", [](Node* n) { return DOScale(n, 2, 1); }, [&](Node* n) { return near(n->LocalScale(), {2, 2}); }},
        {"DORotate", [](Node* n) { return DORotate(n, 90, 1); }, [](Node* n) { return std::abs(n->Rotation() - 90) < 1e-3f; }},
        {"DORotate relative", [](Node* n) { return DORotate(n, 90, 1)->SetRelative()->shared_from_this(); },
         [](Node* n) { return std::abs(n->Rotation() - 100) < 1e-3f; }},
        {"DOLocalRotate", [](Node* n) { return DOLocalRotate(n, 90, 1); },
         [](Node* n) { return std::abs(n->LocalRotation() - 90) < 1e-3f && std::abs(n->Rotation() - 100) < 1e-3f; }},
        {"DOSizeDelta", [](Node* n) { return DOSizeDelta(n, {30, 40}, 1); }, [&](Node* n) { return near(n->SizeDelta(), {30, 40}); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own child, so no case starts from a position or scale left by an
        // earlier one.
        Node* n = parent->CreateChild(c.name);
        TweenPtr t = c.start(n);
        EXPECT_EQ(t->Target(), n) << c.name;
        EXPECT_TRUE(engine.Tweens().IsTweening(static_cast<const void*>(n))) << c.name;
        // Completing by the node's address jumps to the end state without running time, and also
        // proves that the shortcut registered the node as its target.
        engine.Tweens().Complete(static_cast<const void*>(n));
        EXPECT_TRUE(c.reached(n)) << c.name;
    }
}

TEST(Tween, DestroyingTheTargetKillsTheTween) {
    Engine engine;
    Node* card = TopLevel(engine, "Card");
    bool completed = false;
    DOMove(card, {500, 500}, 1)->OnComplete([&] { completed = true; });
    // Ten frames put the tween well under way, so the node is destroyed while it is being written
    // to.
    Frames(engine, 10);
    card->Destroy();
    engine.Tick(kFrame);
    EXPECT_TRUE(engine.Tweens().Empty());
    EXPECT_FALSE(completed);
    Frames(engine, 60);  // would write into the freed node if it were still running
}
