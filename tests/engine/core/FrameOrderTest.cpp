// One frame of the engine, step by step, and when new objects join it.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

using namespace engine;
using namespace coretest;

namespace {

// The first mark is written inside StartCoroutine, before a tick, since a routine runs up to its
// first wait at once. The other two come from two separate points of the same tick. The journal is
// held by reference, so it has to outlive the routine.
Routine Steps(Journal& j) {
    j.Add("routine.begin");
    co_await NextFrame{};
    j.Add("routine.nextFrame");
    co_await EndOfFrame{};
    j.Add("routine.endOfFrame");
}

}  // namespace

TEST(FrameOrder, OneFrameRunsEveryStepInOrder) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* a = TopLevel(engine, "A")->AddComponent<Recorder>(j, "A");
    auto* b = TopLevel(engine, "B")->AddComponent<Recorder>(j, "B");
    engine.inputPhase.Subscribe([&] { j.Add("input"); });
    engine.pollPhase.Subscribe([&] { j.Add("poll"); });
    engine.layoutPhase.Subscribe([&] { j.Add("layout"); });
    engine.renderPhase.Subscribe([&] { j.Add("render"); });
    a->RegisterMethod("Ping", [&] { j.Add("invoke"); });
    // A delay of 0 does not call at once: "invoke" is missing from the first Take and appears in
    // the tick, after the updates.
    a->Invoke("Ping", 0);
    a->StartCoroutine(Steps(j));
    float value = 0;
    // The tween lasts 1 s, longer than the frame, so its setter writes one "tween" line here and
    // nothing from a completion.
    To<float>([&] { return value; }, [&](float v) { value = v; j.Add("tween"); }, 1.f, 1.f);
    // Destroyed before its first tick, B still gets Start, Update and LateUpdate, because the
    // removal waits until the end of the frame.
    b->GetNode()->Destroy();
    engine.Scenes().Register("Next", [&](Scene&) { j.Add("build"); });
    engine.Scenes().sceneLoaded.Subscribe([&](Scene& s) { j.Add("loaded " + s.Name()); });
    // LoadScene just queues the load. The builder runs in the tick, after A, which belongs to the
    // old scene, has been torn down.
    engine.Scenes().LoadScene("Next");
    // Take also empties the journal, so the second comparison sees the lines of the tick alone.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "routine.begin"}));

    engine.Tick(kFrame);

    EXPECT_EQ(j.Take(), (std::vector<std::string>{
                            "input", "A.Start", "B.Start", "A.Update", "B.Update",  //
                            "invoke", "routine.nextFrame", "poll",                  //
                            "tween",                                                //
                            "A.LateUpdate", "B.LateUpdate", "layout", "render", "routine.endOfFrame",
                            "B.OnDisable", "B.OnDestroy",  // deferred destroy
                            "A.OnDisable", "A.OnDestroy", "build", "loaded Next"}));
    EXPECT_EQ(engine.Clock().frameCount, 1);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), kFrame);
}

TEST(FrameOrder, ClocksAdvanceScaledAndUnscaled) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s give 1 s of real time. At scale 0.5 that is 0.5 s of scaled time and a
    // scaled step of 0.125 s.
    Frames(engine, 4, 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(Time::frameCount(), 4);
}

// Whatever the step that creates an object, it starts at the beginning of the next frame,
// before its first update, and gets no update in the frame it was made in.
TEST(FrameOrder, ObjectsCreatedDuringAFrameStartBeforeTheirFirstUpdate) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* creator = TopLevel(engine, "Creator")->AddComponent<Recorder>(j, "Creator");
    Node* holder = TopLevel(engine, "Holder");
    creator->onUpdate = [&] {
        // The counter already reads 1 inside the first tick. Without this check the second tick
        // would create further objects and add lines to the comparison.
        if (Time::frameCount() != 1) return;
        TopLevel(engine, "U")->AddComponent<Recorder>(j, "U");
        // This component is added after U's, yet it starts before it, because Holder stands ahead
        // of the U node. The order follows the nodes, not the moment a component was added.
        holder->AddComponent<Recorder>(j, "AddedInUpdate");
    };
    creator->onLateUpdate = [&] {
        if (Time::frameCount() == 1) TopLevel(engine, "L")->AddComponent<Recorder>(j, "L");
    };
    // The call fires in the tween step of the first tick, between Update and LateUpdate, which is
    // why T comes before L in the expected order.
    DelayedCall(0, [&] { TopLevel(engine, "T")->AddComponent<Recorder>(j, "T"); });
    engine.Tick(kFrame);
    // Drops what the creation frame wrote. The second tick is the one compared, and it must open
    // with the four Starts.
    j.Take();
    engine.Tick(kFrame);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{
                            "AddedInUpdate.Start", "U.Start", "T.Start", "L.Start",  //
                            "Creator.Update", "AddedInUpdate.Update", "U.Update", "T.Update", "L.Update",
                            "Creator.LateUpdate", "AddedInUpdate.LateUpdate", "U.LateUpdate",
                            "T.LateUpdate", "L.LateUpdate"}));
}

TEST(FrameOrder, InactiveOrDisabledComponentsGetNoCalls) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Node* parent = TopLevel(engine, "Parent");
    parent->CreateChild("Child")->AddComponent<Recorder>(j, "Child");
    auto* disabled = TopLevel(engine, "Other")->AddComponent<Recorder>(j, "Disabled");
    disabled->SetEnabled(false);
    // Both recorders are switched off before their first tick, so their Start is still outstanding
    // when the silent frames run.
    parent->SetActive(false);
    j.Take();
    Frames(engine, 2);
    EXPECT_TRUE(j.Take().empty());
    parent->SetActive(true);
    engine.Tick(kFrame);
    // Child gets its outstanding Start after reactivation, with no second Awake. The component
    // disabled by its own flag stays silent.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"Child.OnEnable", "Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST(FrameOrder, EachTestOwnsItsEngine) {
    Engine outer;
    // Leaves the outer engine at frame 1, so its counter can be told apart from the inner one's 0.
    outer.Tick(1);
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        EXPECT_EQ(Time::frameCount(), 0);
    }
    // Destroying the inner engine makes the outer one current again, and the static Time functions
    // follow the current engine.
    EXPECT_EQ(&Engine::Current(), &outer);
    EXPECT_EQ(Time::frameCount(), 1);
}
