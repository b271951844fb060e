// Sequences: the timeline's layout, completing it, loops and targets inside it.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// A timeline with every kind of placement, recording what happens and when.
struct Timeline {
    // Declared before the sequence, because Sequence::Create registers with the engine that is
    // current at that moment.
    Engine engine;
    float a = 0, b = 0, c = 0, d = 0;
    Lines events;
    std::shared_ptr<Sequence> seq = Sequence::Create();

    // The callbacks hold references to this object's members, so a Timeline must stay where it was
    // built. Each track runs linearly to 1, so its value is the share of its duration that has
    // passed.
    TweenPtr Track(float& v, const char* name, float duration) {
        TweenPtr t = To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, duration);
        t->SetEase(Ease::Linear)->OnComplete([this, name] { events.push_back(std::string(name) + " done"); });
        return t;
    }
    void Mark(const char* name) { events.push_back(name); }

    Timeline() {
        // Times after the prepended interval moves everything 1 s later:
        seq->Append(Track(a, "a", 1))                                  // 1 .. 2
            ->Join(Track(b, "b", 0.5f))                                 // 1 .. 1.5
            ->AppendInterval(0.5f)                                      // 2 .. 2.5
            ->AppendCallback([this] { Mark("callback"); })              // 2.5
            ->Append(Track(c, "c", 1))                                  // 2.5 .. 3.5
            ->Insert(0.25f, Track(d, "d", 0.5f))                        // 1.25 .. 1.75
            ->InsertCallback(2, [this] { Mark("inserted callback"); })  // 3
            ->PrependInterval(1);
        // Must fire after the last track and callback have been handled, also when the sequence is
        // completed early.
        seq->OnComplete([this] { Mark("sequence done"); });
    }
    // Steps of 10 ms. The rounding matters because a difference such as 2.7 - 2.2 is not exact in
    // floating point, and truncating could lose a frame.
    void Seconds(float s) { Frames(engine, static_cast<int>(std::lround(s * 100)), 0.01f); }
};

}  // namespace

TEST(Sequence, PlacesItsContentsOnOneTimeline) {
    Timeline t;
    // The prepended second, a, the interval and c add up to 1 + 1 + 0.5 + 1 = 3.5. The joined and
    // inserted items lie within that span and do not lengthen it.
    EXPECT_FLOAT_EQ(t.seq->Duration(), 3.5f);
    EXPECT_TRUE(t.engine.Tweens().Count() == 1) << "its contents left the registry";
    struct Check {
        float at;
        float a, b, c, d;
        Lines events;  // since the previous check
    };
    // At 1.6 s a is 0.6 of the way, b ended at 1.5, and d, which began at 1.25, is at 0.35 / 0.5 =
    // 0.7. By 2.2 s d has ended at 1.75 and a at 2, hence their order in the events.
    const Check checks[] = {
        {0.9f, 0, 0, 0, 0, {}},
        {1.6f, 0.6f, 1, 0, 0.7f, {"b done"}},
        {2.2f, 1, 1, 0, 1, {"d done", "a done"}},
        {2.7f, 1, 1, 0.2f, 1, {"callback"}},
        {3.2f, 1, 1, 0.7f, 1, {"inserted callback"}},
        {4.0f, 1, 1, 1, 1, {"c done", "sequence done"}},
    };
    float now = 0;
    for (const Check& check : checks) {
        t.Seconds(check.at - now);
        now = check.at;
        EXPECT_NEAR(t.a, check.a, 0.02f) << "a at " << now;
        EXPECT_NEAR(t.b, check.b, 0.02f) << "b at " << now;
        EXPECT_NEAR(t.c, check.c, 0.02f) << "c at " << now;
        EXPECT_NEAR(t.d, check.d, 0.02f) << "d at " << now;
        // The exchange empties the list, so the next check sees only what happened since this one.
        EXPECT_EQ(std::exchange(t.events, {}), check.events) << "at " << now;
    }
    EXPECT_TRUE(t.engine.Tweens().Empty());
}

TEST(Sequence, CompletingItCompletesItsContentsAndFiresTheRemainingCallbacksOnce) {
    Timeline t;
    t.seq->SetId("seq");
    t.Seconds(2.2f);
    // The tracks a, b and d have finished by 2.2 s. Dropping their events leaves what completing
    // the sequence itself brings about.
    t.events.clear();
    t.engine.Tweens().Complete("seq");
    // Completing again, by tag or directly, finds nothing left to do. A second run would repeat
    // the callbacks in the list below.
    t.engine.Tweens().Complete("seq");
    t.seq->Complete();
    EXPECT_EQ(t.events, (Lines{"callback", "c done", "inserted callback", "sequence done"}));
    EXPECT_FLOAT_EQ(t.c, 1);
    // Runs well past the planned end to show that no callback is still waiting for its original
    // time.
    t.Seconds(5);
    EXPECT_EQ(t.events.size(), 4u);
}

TEST(Sequence, ACallbackMayCompleteItsOwnSequenceOnce) {
    for (bool atTheEnd : {false, true}) {
        Timeline t;
        t.seq->SetId("seq");
        // Called from inside the sequence's own update, so completing has to cope with being
        // entered while the timeline is being played.
        const auto completeByTag = [&] { t.engine.Tweens().Complete("seq"); };
        // The interval has already been prepended, so times given now are final. An inserted 2
        // means 2 s, where a ends, and an appended callback sits at the end, 3.5 s.
        if (atTheEnd)
            t.seq->AppendCallback(completeByTag);
        else
            t.seq->InsertCallback(2, completeByTag);
        if (atTheEnd) {
            t.Seconds(3);
            // One big step from 3 s to 4 s covers the rest of c, the appended callback and the end
            // of the sequence. The callback then completes a sequence that is just finishing, and
            // "sequence done" must still appear once.
            t.engine.Tick(1);  // passes the end in one step
        } else {
            t.Seconds(2.5f);
        }
        // Completing places the rest in timeline order of their starts: c starts before 3.
        const Lines expected = atTheEnd ? Lines{"b done", "d done", "a done", "callback", "inserted callback", "c done", "sequence done"}
                                        : Lines{"b done", "d done", "a done", "callback", "c done", "inserted callback", "sequence done"};
        EXPECT_EQ(t.events, expected) << (atTheEnd ? "at the end" : "in the middle");
        EXPECT_FLOAT_EQ(t.c, 1);
    }
}

TEST(Sequence, TagsAndTargetsReachItsContents) {
    Engine engine;
    Node* card = TopLevel(engine, "Card");
    float other = 0;
    auto seq = Sequence::Create();
    // The chained setters do not return an owning pointer, while Append takes one, hence
    // shared_from_this at the end.
    seq->Append(DOMove(card, {100, 0}, 1)->SetEase(Ease::Linear)->SetId("move")->shared_from_this())
        ->Append(To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1));
    // The contents are no longer in the registry on their own, so lookups by tag and by target
    // have to search inside sequences.
    EXPECT_TRUE(engine.Tweens().IsTweening("move"));
    EXPECT_TRUE(engine.Tweens().IsTweening(static_cast<const void*>(card)));
    Frames(engine, 30);
    // Destroyed while its move is still running. That ends this one tween inside the sequence, but
    // the following one must still start at its place and reach its end.
    card->Destroy();
    engine.Tick(kFrame);
    EXPECT_FALSE(engine.Tweens().IsTweening(static_cast<const void*>(card)));
    EXPECT_TRUE(seq->IsActive()) << "the rest of the sequence goes on";
    Frames(engine, 120);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST(Sequence, LoopsReplayItsContentsAndCallbacks) {
    struct Case {
        LoopType type;
        // A loop lasts 2 s and the samples fall at 0.25, 1.25, 2.25 and 3.25 s. Restart repeats
        // 2.5 and 12.5, while Yoyo plays the second loop backwards from 20 and gives 17.5 and 7.5.
        float at[4];  // a quarter into each half of the first two loops
        int callsAfterTwoLoops;
    };
    // The call counts differ because the callback between the tracks does not fire while Yoyo runs
    // backwards.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 12.5f, 2.5f, 12.5f}, 2},
        {LoopType::Yoyo, {2.5f, 12.5f, 17.5f, 7.5f}, 1},
    };
    for (const Case& c : cases) {
        Engine engine;
        float v = 0;
        int calls = 0;
        auto track = [&](float end) {
            // The start value is read when the track begins, not when it is made: the second one
            // must run from 10 to 20, so a quarter of it gives 12.5.
            return To<float>([&] { return v; }, [&](float x) { v = x; }, end, 1)->SetEase(Ease::Linear)->shared_from_this();
        };
        auto seq = Sequence::Create();
        seq->Append(track(10))->AppendCallback([&] { ++calls; })->Append(track(20))->SetLoops(3, c.type);
        Frames(engine, 25, 0.01f);
        for (float expected : c.at) {
            EXPECT_NEAR(v, expected, 0.02f) << static_cast<int>(c.type);
            Frames(engine, 100, 0.01f);
        }
        // Now at 4.25 s, a quarter of a second into the third loop and before its callback at 5 s,
        // so two loops have been counted.
        EXPECT_EQ(calls, c.callsAfterTwoLoops) << static_cast<int>(c.type);
        // Reaches 6.25 s, beyond the three loops of 2 s. The third Yoyo loop runs forwards again,
        // so both kinds end at 20.
        Frames(engine, 200, 0.01f);
        EXPECT_FLOAT_EQ(v, 20);
        EXPECT_FALSE(seq->IsActive());
    }
}
