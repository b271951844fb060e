// Routines: when each wait resumes, nesting, stopping and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/Routine.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// With wait false the body never suspends, so awaiting it must go straight on in the caller
// without costing a frame.
Routine Leaf(Journal& j, bool wait) {
    j.Add("leaf.begin");
    if (wait) co_await NextFrame{};
    j.Add("leaf.end");
}

Routine Middle(Journal& j, bool wait) {
    j.Add("middle.begin");
    co_await Leaf(j, wait);
    j.Add("middle.end");
}

// The frame number in the last line shows in which tick the whole chain finished.
Routine Outer(Journal& j, bool wait) {
    j.Add("outer.begin");
    co_await Middle(j, wait);
    j.Add("outer.end @" + std::to_string(Time::frameCount()));
}

// The flag is read through a reference on each check, so the caller's variable must outlive the
// routine. The second wait begins while the flag is still true and therefore holds until it is
// cleared.
Routine Until(Journal& j, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    j.Add("until @" + std::to_string(Time::frameCount()));
    co_await WaitWhile{[&flag] { return flag; }};
    j.Add("while @" + std::to_string(Time::frameCount()));
}

Routine Throws(Journal& j) {
    co_await NextFrame{};
    j.Add("about to throw");
    throw std::runtime_error("broken");
}

// The name is taken by value so that it is kept in the coroutine's frame. A reference to the
// caller's temporary string would dangle after the first wait.
Routine Forever(Journal& j, std::string name) {
    for (;;) {
        co_await NextFrame{};
        j.Add(name);
    }
}

struct Fixture {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    // Its initialiser uses both members above, so it has to be declared after them.
    Recorder* owner = TopLevel(engine, "Owner")->AddComponent<Recorder>(j, "Owner");
    Lines Take() {
        Lines lines = j.Take();
        // Drops the owner's own hooks, so the tests compare just what the routines and their
        // callbacks wrote.
        std::erase_if(lines, [](const std::string& l) { return l.starts_with("Owner."); });
        return lines;
    }
};

}  // namespace

TEST(Routines, NestedRoutinesRunSynchronouslyToTheFirstWaitAndResumeTheirParents) {
    for (bool wait : {true, false}) {
        Fixture f;
        RoutineHandle h = f.owner->StartCoroutine(Outer(f.j, wait));
        if (!wait) {
            // Without a wait the three levels finish inside StartCoroutine, still at frame 0, and
            // the handle comes back already ended.
            EXPECT_EQ(f.Take(), (Lines{"outer.begin", "middle.begin", "leaf.begin", "leaf.end", "middle.end", "outer.end @0"}));
            EXPECT_FALSE(h.Running());
            continue;
        }
        EXPECT_EQ(f.Take(), (Lines{"outer.begin", "middle.begin", "leaf.begin"}));
        EXPECT_TRUE(h.Running());
        f.engine.Tick(kFrame);
        // One tick is enough: the leaf resumes, and its end resumes Middle and then Outer in the
        // same frame rather than one level per frame.
        EXPECT_EQ(f.Take(), (Lines{"leaf.end", "middle.end", "outer.end @1"}));
        EXPECT_FALSE(h.Running());
        EXPECT_TRUE(f.engine.Routines().Empty());
    }
}

TEST(Routines, EndOfFrameResumesInTheSameFrameAfterRendering) {
    Fixture f;
    f.engine.renderPhase.Subscribe([&] { f.j.Add("render"); });
    f.owner->onUpdate = [&] {
        if (Time::frameCount() != 1) return;
        // The journal is a parameter, not a capture. The lambda object is a temporary that is gone
        // when the routine resumes, while parameters live in the coroutine's frame.
        f.owner->StartCoroutine([](Journal& j) -> Routine {
            co_await EndOfFrame{};
            j.Add("endOfFrame @" + std::to_string(Time::frameCount()));
            co_await EndOfFrame{};
            j.Add("endOfFrame @" + std::to_string(Time::frameCount()));
        }(f.j));
    };
    Frames(f.engine, 2);
    // Started during the update of frame 1, the first wait ends in that same frame, after
    // rendering. The second wait begins at the end of frame 1 and must last until the end of frame
    // 2 instead of passing at once.
    EXPECT_EQ(f.Take(), (Lines{"render", "endOfFrame @1", "render", "endOfFrame @2"}));
}

TEST(Routines, ConditionsAreCheckedOncePerFrame) {
    Fixture f;
    bool flag = false;
    f.owner->StartCoroutine(Until(f.j, flag));
    Frames(f.engine, 3);
    flag = true;
    Frames(f.engine, 2);
    flag = false;
    Frames(f.engine, 1);
    // The flag is false in frames 1 to 3, so the first wait ends in frame 4. The second sees true
    // in frames 4 and 5 and ends in frame 6, once the flag has been cleared.
    EXPECT_EQ(f.Take(), (Lines{"until @4", "while @6"}));
}

TEST(Routines, StopEndsOneOrAllOfAComponentsRoutines) {
    Fixture f;
    RoutineHandle a = f.owner->StartCoroutine(Forever(f.j, "a"));
    f.owner->StartCoroutine(Forever(f.j, "b"));
    f.engine.Tick(kFrame);
    f.owner->StopCoroutine(a);
    EXPECT_FALSE(a.Running());
    f.engine.Tick(kFrame);
    f.owner->StopAllCoroutines();
    f.engine.Tick(kFrame);
    // The first tick writes both names, the second just "b" because a was stopped, and the third
    // nothing.
    EXPECT_EQ(f.Take(), (Lines{"a", "b", "b"}));
}

TEST(Routines, ARoutineMayStopItselfAndItsSiblingsWhileRunning) {
    Fixture f;
    f.owner->StartCoroutine([](Fixture& f) -> Routine {
        co_await NextFrame{};
        f.j.Add("stopping all");
        // The routine stops itself in the middle of its own run. Its body carries on to the next
        // wait and is not resumed from there, so its frame must not be freed under the running
        // code.
        f.owner->StopAllCoroutines();
        co_await NextFrame{};
        f.j.Add("never");
    }(f));
    f.owner->StartCoroutine(Forever(f.j, "sibling"));
    Frames(f.engine, 3);
    // The sibling was started later and has not yet resumed in that tick when it is stopped, so it
    // does not write even once.
    EXPECT_EQ(f.Take(), Lines{"stopping all"});
}

TEST(Routines, DeactivatingTheNodeStopsItsRoutinesAndAnInactiveNodeStartsNone) {
    Fixture f;
    LogLines log;
    f.owner->StartCoroutine(Forever(f.j, "tick"));
    f.owner->GetNode()->SetActive(false);
    // Starting on an inactive node logs an error and returns a handle that is not running, so
    // callers can still query it.
    RoutineHandle refused = f.owner->StartCoroutine(Forever(f.j, "refused"));
    EXPECT_FALSE(refused.Running());
    EXPECT_EQ(log.errors.size(), 1u);
    // Activating the node again does not bring back the routine that was stopped, so the frames
    // below stay silent.
    f.owner->GetNode()->SetActive(true);
    Frames(f.engine, 2);
    EXPECT_TRUE(f.Take().empty());
}

TEST(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    Fixture f;
    LogLines log;
    RoutineHandle h = f.owner->StartCoroutine(Throws(f.j));
    // The exception is thrown in the first tick and must be caught inside the engine. The second
    // frame shows that ticking goes on afterwards.
    EXPECT_NO_THROW(Frames(f.engine, 2));
    EXPECT_EQ(f.Take(), Lines{"about to throw"});
    EXPECT_FALSE(h.Running());
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("broken"), std::string::npos);
}
