/*
 * Drives scene changes through the button handlers and GDManager, then compares what the engine
 * reports with what should have happened. The fixture registers two bare scenes whose builder
 * counts its runs and sets the drag threshold, and loads First before each test. Loads take effect
 * on a later tick, so each test requests a change, ticks or advances time, and then reads the
 * active scene, the counts or the fader node in the persistent scene.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/ModalStack.h"
#include "game/screens/ButtonClickMethods.h"
#include "game/app/GDManager.h"
#include "tests/support/GameTestFixture.h"

namespace {

class SceneFlowTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        for (const char* name : {"First", "Second"})
            engine->Scenes().Register(name, [this, name](engine::Scene&) {
                // The count tells a reload from no change at all, because the active scene's name
                // is the same in both cases.
                ++built[name];
                events->dragThreshold = authoredThreshold;
            });
        engine->Scenes().LoadScene("First");
        Tick();
        gd = GDManager::Instance();
    }
    void TearDown() override {
        // The density is set through a static call and so could outlast this test's engine; zero
        // puts back the unscaled case.
        engine::Device::SetDpi(0);
        GameTestFixture::TearDown();
    }
    std::string Active() const { return engine->Scenes().ActiveScene()->Name(); }
    bool CoverShown() const { return engine->Scenes().PersistentScene().Root()->Find("Scene Fader") != nullptr; }

    std::map<std::string, int> built;
    float authoredThreshold = 10;
    GDManager* gd = nullptr;
};

TEST_F(SceneFlowTest, AFadedChangeCoversLoadsAndUncoversAlsoWhenStartedPaused) {
    engine::Time::SetTimeScale(0);
    ButtonClickMethods::ChangeScene("Second");
    EXPECT_EQ(engine::Time::timeScale(), 1) << "time runs again at once";
    Advance(0.1f);
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(Active(), "First");
    Advance(0.15f);
    EXPECT_EQ(Active(), "Second");
    EXPECT_TRUE(CoverShown());
    // The scenes swap under the cover within 0.1 + 0.15 = 0.25 s, and a further 0.25 s lifts it.
    Advance(0.25f);
    EXPECT_FALSE(CoverShown());
}

TEST_F(SceneFlowTest, ASecondFadedChangeDuringOneIsDroppedAndAnEmptyNameDoesNothing) {
    ButtonClickMethods::ChangeScene("Second");
    Tick(3);
    ButtonClickMethods::ChangeScene("Second");
    ButtonClickMethods::ChangeScene("First");
    Advance(1);
    EXPECT_EQ(built["Second"], 1);
    EXPECT_EQ(Active(), "Second");
    ButtonClickMethods::ChangeScene("");
    ButtonClickMethods::ChangeSceneWithoutTransition("");
    Advance(1);
    EXPECT_EQ(Active(), "Second");
    EXPECT_FALSE(CoverShown());
}

TEST_F(SceneFlowTest, AnImmediateChangeAndARestartReloadTheScreen) {
    ButtonClickMethods::ChangeSceneWithoutTransition("Second");
    Tick();
    EXPECT_EQ(Active(), "Second");
    gd->RestartCurrentScene(false);
    Tick();
    EXPECT_EQ(built["Second"], 2);
    gd->RestartCurrentScene();
    Advance(0.5f);
    EXPECT_EQ(built["Second"], 3);
}

TEST_F(SceneFlowTest, TheDragThresholdGrowsWithTheDisplayDensity) {
    struct Case { float dpi, authored, expected; };
    // The expected values fit authored × dpi / 120 with the fraction dropped: 7 × 200 / 120 =
    // 11.67 gives 11. At 0 and 120 dpi the authored value stays.
    for (const Case& c : {Case{0, 10, 10}, Case{120, 10, 10}, Case{240, 5, 10}, Case{480, 10, 40}, Case{200, 7, 11}}) {
        engine::Device::SetDpi(c.dpi);
        authoredThreshold = c.authored;
        // Each load runs the builder again, which resets the threshold to the authored value, so
        // one case's scaling does not carry into the next.
        gd->ChangeSceneWithoutTransition("Second");
        Tick();
        EXPECT_EQ(events->dragThreshold, c.expected) << c.dpi << " dpi";
    }
}

TEST_F(SceneFlowTest, TheBackKeyGoesToTheScreensLatestSubscriberWhenNoPopupTakesIt) {
    std::vector<std::string> heard;
    gd->OnAndroidBackButtonPressed.Subscribe([&] { heard.push_back("first"); });
    auto token = gd->OnAndroidBackButtonPressed.Subscribe([&] { heard.push_back("latest"); });
    events->QueueBack();
    Tick();
    gd->OnAndroidBackButtonPressed.Unsubscribe(token);
    // The holder keeps the popup on the modal stack until Reset, so the second back key stops at
    // it and the third reaches the remaining subscriber.
    engine::ModalStack::Holder popup = events->Modals().Push({{}, true, false, [&] { heard.push_back("popup"); }});
    Tick();
    events->QueueBack();
    Tick();
    popup.Reset();
    Tick();
    events->QueueBack();
    Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"latest", "popup", "first"}));
}

}  // namespace
