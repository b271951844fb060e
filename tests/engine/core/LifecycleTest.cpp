// Components' hooks around activation, construction scopes, destruction and screen loads.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/NodeTweens.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

TEST(Lifecycle, ActiveStateAndEnabledFlagDriveEnableAndDisable) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Node* parent = TopLevel(engine, "P");
    Node* child = parent->CreateChild("C");
    // Deactivated before the component is added, so Awake is held back until the node first
    // becomes active in step 0.
    child->SetActive(false);
    auto* r = child->AddComponent<Recorder>(j, "R");
    EXPECT_TRUE(j.Take().empty()) << "no Awake on an inactive node";

    struct Step {
        std::function<void()> act;
        Lines expected;
    };
    // The steps share state and must run in this order; their numbers start at 0. In step 2 the
    // child switches itself off under an inactive parent, so step 3 changes nothing for it, and
    // step 4 brings OnEnable without a second Awake. Step 6 toggles the node while the component's
    // own flag is off, so no hook runs. Step 8 moves between two active parents, which is silent
    // as well.
    const Step steps[] = {
        {[&] { child->SetActive(true); }, {"R.Awake", "R.OnEnable"}},
        {[&] { parent->SetActive(false); }, {"R.OnDisable"}},
        {[&] { child->SetActive(false); }, {}},
        {[&] { parent->SetActive(true); }, {}},
        {[&] { child->SetActive(true); }, {"R.OnEnable"}},
        {[&] { r->SetEnabled(false); }, {"R.OnDisable"}},
        {[&] { child->SetActive(false); child->SetActive(true); }, {}},
        {[&] { r->SetEnabled(true); }, {"R.OnEnable"}},
        {[&] { child->SetParent(TopLevel(engine, "Hidden")); }, {}},
        {[&] { child->Parent()->SetActive(false); }, {"R.OnDisable"}},
        {[&] { child->SetParent(parent); }, {"R.OnEnable"}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        // Taking the journal after each step also checks that the steps with an empty list really
        // write nothing.
        EXPECT_EQ(j.Take(), steps[i].expected) << "step " << i;
    }
}

TEST(Lifecycle, ConstructionScopeDefersAwakeUntilTheOutermostScopeEnds) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Recorder* first = nullptr;
    Recorder* second = nullptr;
    {
        ConstructionScope outer;
        Node* root = TopLevel(engine, "Root");
        first = root->AddComponent<Recorder>(j, "First");
        // Set after AddComponent returns but before Awake, which the open scope holds back. The
        // recorder keeps the value it saw in Awake for the checks at the end.
        first->field = 7;
        {
            ConstructionScope inner;
            second = root->CreateChild("Child")->AddComponent<Recorder>(j, "Second");
            second->field = 9;
        }
        EXPECT_TRUE(j.lines.empty()) << "an inner scope does not flush";
        Node* hidden = root->CreateChild("Hidden");
        // Still inactive when the outer scope ends, so Hidden gets no Awake from the flush and is
        // absent from the expected lines.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(j, "Hidden");
    }
    // The flush goes component by component in the order they were added, with Awake and OnEnable
    // paired, rather than running every Awake first.
    EXPECT_EQ(j.Take(), (Lines{"First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable"}));
    EXPECT_EQ(first->fieldSeenInAwake, 7);
    EXPECT_EQ(second->fieldSeenInAwake, 9);
}

TEST(Lifecycle, InstantiateBuildsATemplateInsideAConstructionScope) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Recorder* made = nullptr;
    // The builder receives the parent, creates the node beneath it and returns it, which is the
    // node Instantiate hands back.
    const Template card{"Card", [&](Node* parent) {
                            Node* n = parent->CreateChild("Card");
                            made = n->AddComponent<Recorder>(j, "Card");
                            made->field = 3;
                            return n;
                        }};
    Node* n = Instantiate(card, TopLevel(engine, "Table"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Path(), "Table/Card");
    // The test opens no scope itself, so seeing 3 in Awake means Instantiate held Awake back until
    // the builder had returned.
    EXPECT_EQ(made->fieldSeenInAwake, 3);
    EXPECT_EQ(j.Take(), (Lines{"Card.Awake", "Card.OnEnable"}));
}

namespace {

// This routine has no end of its own, so the registry of routines can become empty only if
// destroying the node removes it.
Routine WaitForever() {
    for (;;) co_await NextFrame{};
}

}  // namespace

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndForgetsEverythingTheNodeOwned) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    Node* node = TopLevel(engine, "Doomed");
    Node* child = node->CreateChild("Child");
    auto* r = node->AddComponent<Recorder>(j, "R");
    child->AddComponent<Recorder>(j, "Child");
    // The raw pointers dangle once the node is gone. The weak pointer can still be asked
    // afterwards whether it was freed.
    std::weak_ptr<Node> weak = node->Weak();
    r->RegisterMethod("Tick", [] {});
    r->InvokeRepeating("Tick", 0, 0.1f);
    r->StartCoroutine(WaitForever());
    int nodeTweenSets = 0, componentTweenSets = 0;
    // Two tweens far longer than the test, one aimed at the node and one at its component.
    // Destroying the node has to end both, and their counters show whether a setter is still
    // called.
    To<float>([] { return 0.f; }, [&](float) { ++nodeTweenSets; }, 1.f, 10.f)->SetTarget(node);
    To<float>([] { return 0.f; }, [&](float) { ++componentTweenSets; }, 1.f, 10.f)->SetTarget(r);
    // DOMove makes the child its target, so this tween ends only if the destruction also cleans up
    // after descendants.
    DOMove(child, {100, 100}, 10.f);
    r->onUpdate = [&] {
        node->Destroy();
        // The second request has to be harmless: the count of "R.OnDestroy" below must stay at 1.
        node->Destroy();
        EXPECT_TRUE(node->IsPendingDestroy());
        EXPECT_EQ(engine.Scenes().ActiveScene()->Root()->Find("Doomed"), node) << "still there during the frame";
    };
    j.Take();
    engine.Tick(kFrame);

    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(engine.Scenes().ActiveScene()->Root()->Find("Doomed"), nullptr);
    const Lines lines = j.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "R.OnDestroy"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Child.OnDestroy"), 1);
    EXPECT_TRUE(engine.Calls().Empty());
    EXPECT_TRUE(engine.Routines().Empty());
    EXPECT_TRUE(engine.Tweens().Empty());
    // Removal comes at the end of the frame, so the tweens may still have set values in that tick.
    // The count is therefore compared with its value now, not with 0.
    const int setsAtDestroy = nodeTweenSets + componentTweenSets;
    Frames(engine, 3);
    EXPECT_EQ(nodeTweenSets + componentTweenSets, setsAtDestroy);
}

TEST(Lifecycle, DelayedDestroyRunsOnScaledTime) {
    Engine engine;
    Node* node = TopLevel(engine, "Later");
    auto weak = node->Weak();
    node->Destroy(0.5f);
    // With a delay the node is not pending yet; it is a timed call that will request the
    // destruction later.
    EXPECT_FALSE(node->IsPendingDestroy());
    EXPECT_TRUE(engine.SecondsUntilNextCall().has_value());
    Time::SetTimeScale(0);
    Frames(engine, 60);
    EXPECT_FALSE(weak.expired()) << "paused";
    // At time scale 0 the scaled clock stands still, so the call has no real time at which it
    // would be due, although it is still queued.
    EXPECT_FALSE(engine.SecondsUntilNextCall().has_value());
    Time::SetTimeScale(1);
    // The paused frames added nothing to the scaled clock, so the full 0.5 s is still ahead. 29
    // frames stop short of it and two more pass it, which leaves room for rounding.
    Frames(engine, 29);
    EXPECT_FALSE(weak.expired());
    Frames(engine, 2);
    EXPECT_TRUE(weak.expired());
}

TEST(Lifecycle, ScreenLoadKeepsPersistentNodesWorking) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.Scenes().Register("Menu", [&](Scene& s) { s.Root()->CreateChild("MenuRoot")->AddComponent<Recorder>(j, "Menu"); });
    engine.Scenes().Register("Game", [&](Scene& s) { s.Root()->CreateChild("GameRoot"); });
    engine.Scenes().LoadScene("Menu");
    // The load takes effect in this tick. Keeper has to be created after it, or it would belong to
    // the scene being replaced.
    engine.Tick(kFrame);
    Node* keeper = TopLevel(engine, "Keeper");
    keeper->SetAnchoredPosition({10, 20});
    // Remembered before the move to the persistent scene, which must leave the node where it
    // stands in the world.
    const Vec2 world = keeper->Position();
    auto* kept = keeper->AddComponent<Recorder>(j, "Kept");
    kept->RegisterMethod("Beat", [&] { j.Add("beat"); });
    kept->InvokeRepeating("Beat", 0.05f, 0.1f);
    keeper->DontDestroyOnLoad();
    EXPECT_EQ(keeper->GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(keeper->Position(), world);

    engine.Scenes().LoadScene("Game");
    // Clears the lines written so far, so the hooks found below come from the change of scene.
    j.Take();
    engine.Tick(kFrame);
    Lines lines = j.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Menu.OnDestroy"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Kept.OnDestroy"), lines.end());
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Game");
    // Long enough for the repeating call, first due after 0.05 s, to show that it survived the
    // load along with the updates.
    Frames(engine, 12);
    lines = j.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Kept.Update"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "beat"), lines.end());
    // Menu's recorder is gone, so the search can succeed only by also looking in the persistent
    // scene.
    EXPECT_EQ(engine.Scenes().FindObjectOfType<Recorder>(), kept);

    keeper->SetParent(nullptr);
    EXPECT_EQ(keeper->GetScene(), engine.Scenes().ActiveScene()) << "SetParent(nullptr) makes it top-level in the screen";
}

TEST(Lifecycle, LoadingAnUnknownScreenIsRefusedWithALogLine) {
    Engine engine;
    LogLines log;
    engine.Scenes().LoadScene("Nowhere");
    // The refused load must not stay queued, or the next tick would try to carry it out.
    EXPECT_FALSE(engine.Scenes().HasPendingLoad());
    EXPECT_EQ(log.errors.size(), 1u);
}
