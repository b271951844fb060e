// Calls by name, routines and timers against the scaled and the real clock.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// The kind merely selects which of the two waits to use. The flag is a reference and has to
// outlive the routine.
Routine WaitThenMark(Routine::Wait::Kind kind, float seconds, bool& done) {
    if (kind == Routine::Wait::Kind::ScaledUntil)
        co_await WaitForSeconds{seconds};
    else
        co_await WaitForSecondsRealtime{seconds};
    done = true;
}

// The unnamed namespace keeps this type apart from other types called Fixture in the same test
// program. The tests here look at flags and counters, so the journal needs no filtering.
struct Fixture {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Recorder* owner = TopLevel(engine, "Owner")->AddComponent<Recorder>(j, "Owner");
};

}  // namespace

// Pausing (time scale 0) stops what runs on scaled time and lets the rest go on.
TEST(TimedCalls, PauseStopsScaledWaitsOnly) {
    struct Case {
        const char* name;
        // True if time scale 0 must hold the wait back, which decides what is expected both during
        // the pause and just before the time is reached.
        bool scaled;
        std::function<void(Fixture&, bool&)> start;
    };
    const Case cases[] = {
        {"WaitForSeconds", true,
         [](Fixture& f, bool& done) { f.owner->StartCoroutine(WaitThenMark(Routine::Wait::Kind::ScaledUntil, 0.5f, done)); }},
        {"WaitForSecondsRealtime", false,
         [](Fixture& f, bool& done) { f.owner->StartCoroutine(WaitThenMark(Routine::Wait::Kind::RealUntil, 0.5f, done)); }},
        {"Invoke", true,
         [](Fixture& f, bool& done) {
             f.owner->RegisterMethod("Mark", [&done] { done = true; });
             f.owner->Invoke("Mark", 0.5f);
         }},
        {"DelayedCall", true, [](Fixture&, bool& done) { DelayedCall(0.5f, [&done] { done = true; }); }},
        {"DelayedCall on real time", false,
         [](Fixture&, bool& done) { DelayedCall(0.5f, [&done] { done = true; })->SetUpdate(true); }},
        {"tween", true,
         [](Fixture&, bool& done) { To<float>([] { return 0.f; }, [](float) {}, 1, 0.5f)->OnComplete([&done] { done = true; }); }},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so the clocks start at 0 and the time scale left by the
        // previous case is gone.
        Fixture f;
        bool done = false;
        c.start(f, done);
        // Set after the wait has been started: a pause must also hold back what is already under
        // way.
        Time::SetTimeScale(0);
        Frames(f.engine, 60);
        EXPECT_EQ(done, !c.scaled) << c.name << " while paused";
        Time::SetTimeScale(1);
        // The scaled clock starts moving here, so scaled waits still have their full 0.5 s ahead.
        // 29 frames fall short of it and the next two pass it. Waits on real time were over during
        // the pause.
        Frames(f.engine, 29);
        EXPECT_EQ(done, !c.scaled) << c.name << " just before its time";
        Frames(f.engine, 2);
        EXPECT_TRUE(done) << c.name;
    }
}

TEST(TimedCalls, InvokeRepeatingKeepsItsRateUntilCancelled) {
    Fixture f;
    int beats = 0;
    f.owner->RegisterMethod("Beat", [&] { ++beats; });
    // The first call comes after 0.25 s and the following ones 0.5 s apart, counted from the
    // planned times, so they fall at 0.25, 0.75 and 1.25 s.
    f.owner->InvokeRepeating("Beat", 0.25f, 0.5f);
    EXPECT_TRUE(f.owner->IsInvoking("Beat"));
    Frames(f.engine, 120, 1.f / 100);  // 1.2 s: at 0.25, 0.75
    EXPECT_EQ(beats, 2);
    Frames(f.engine, 10, 1.f / 100);  // 1.3 s: at 1.25
    EXPECT_EQ(beats, 3);
    f.owner->CancelInvoke("Beat");
    EXPECT_FALSE(f.owner->IsInvoking());
    // Another second would contain two more beats if the cancelled call were still queued.
    Frames(f.engine, 100, 1.f / 100);
    EXPECT_EQ(beats, 3);
}

TEST(TimedCalls, AOneShotCallIsNoLongerInvokingWhileItRunsAndMayCancelOthers) {
    Fixture f;
    Lines calls;
    f.owner->RegisterMethod("First", [&] {
        calls.push_back("First");
        // A one-shot call leaves the queue before its method runs, so the method could also
        // schedule itself again without being mistaken for the old call.
        EXPECT_FALSE(f.owner->IsInvoking("First"));
        f.owner->CancelInvoke("Second");
    });
    f.owner->RegisterMethod("Second", [&] { calls.push_back("Second"); });
    // Second is queued first but due later. First runs at 0.05 s and cancels it before 0.1 s, so
    // the queue must tolerate removals made by a call it is running.
    f.owner->Invoke("Second", 0.1f);
    f.owner->Invoke("First", 0.05f);
    Frames(f.engine, 30);
    EXPECT_EQ(calls, Lines{"First"});
}

TEST(TimedCalls, AnUnknownMethodNameIsLogged) {
    Fixture f;
    LogLines log;
    f.owner->Invoke("Missing", 0);
    f.owner->InvokeRepeating("Missing", 0, 1);
    // Each of the two calls logs its own error, and neither leaves an entry that could fail again
    // at its due time.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_FALSE(f.owner->IsInvoking());
}

TEST(TimedCalls, InvokesRunOnAnInactiveNode) {
    Fixture f;
    bool ran = false;
    f.owner->RegisterMethod("Run", [&] { ran = true; });
    f.owner->Invoke("Run", 0);
    // Deactivating the node stops its routines but leaves calls by name queued, so the method
    // still runs in the next tick.
    f.owner->GetNode()->SetActive(false);
    f.engine.Tick(kFrame);
    EXPECT_TRUE(ran);
}

TEST(TimedCalls, IdleLoopKnowsWhenTheNextCallIsDue) {
    Fixture f;
    f.owner->RegisterMethod("Later", [] {});
    EXPECT_FALSE(f.engine.IsBusy());
    EXPECT_FALSE(f.engine.SecondsUntilNextCall().has_value());
    f.owner->Invoke("Later", 2);
    Time::SetTimeScale(0.5f);
    // The call is 2 s of scaled time away. At half speed that takes 2 / 0.5 = 4 real seconds, the
    // figure a sleeping loop needs.
    EXPECT_DOUBLE_EQ(*f.engine.SecondsUntilNextCall(), 4.0) << "unscaled seconds";
    EXPECT_FALSE(f.engine.IsBusy());
    // A delayed call belongs to the tweens, which need ticking, so it makes the engine busy where
    // the named call above did not.
    DelayedCall(1, [] {});
    EXPECT_TRUE(f.engine.IsBusy());
}

// A routine waiting for seconds lets the main loop sleep until its time; one waiting for
// a frame or a condition keeps it ticking.
TEST(TimedCalls, RoutinesWaitingForSecondsLetTheLoopSleep) {
    Fixture f;
    bool done = false;
    Time::SetTimeScale(0);
    f.owner->StartCoroutine(WaitThenMark(Routine::Wait::Kind::RealUntil, 0.5f, done));
    f.owner->StartCoroutine(WaitThenMark(Routine::Wait::Kind::ScaledUntil, 0.25f, done));
    EXPECT_FALSE(f.engine.IsBusy());
    // At scale 0 the scaled wait cannot come due, so the real one at 0.5 s is the nearest.
    EXPECT_DOUBLE_EQ(*f.engine.SecondsUntilNextCall(), 0.5) << "the scaled wait is paused";
    Time::SetTimeScale(1);
    // No tick has passed since. Restoring the scale alone brings the scaled wait back into the
    // reckoning, and the nearer of 0.25 and 0.5 s wins.
    EXPECT_DOUBLE_EQ(*f.engine.SecondsUntilNextCall(), 0.25);
    f.owner->StartCoroutine([]() -> Routine { co_await NextFrame{}; }());
    EXPECT_TRUE(f.engine.IsBusy());
}
