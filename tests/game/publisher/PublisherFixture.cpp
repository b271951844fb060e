/*
 * Runs the game screen against a scripted publisher plug-in and can end one run of the app and
 * start the next within a single process. The plug-in is installed before the app starts, both in
 * SetUp and in Relaunch, so that startup code already finds it. Helpers that let time pass do so
 * through Frames, which delivers the plug-in's messages ahead of each tick.
 */
#include "tests/game/publisher/PublisherFixture.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/app/Loader.h"
#include "game/app/Resources.h"
#include "game/publisher/ZelkManager.h"
#include "game/screens/AuthoredContent.h"
#include "game/screens/GameScreen.h"

void PublisherFixture::SetUp() {
    engine::Device::SetSystemLanguage("en");
    engine::AddressOpener::SetRecording(true);
    engine::AddressOpener::ClearRecorded();
    InstallSim();
    GameTestFixture::SetUp();
}

void PublisherFixture::TearDown() {
    // The game is taken down while the plug-in is still installed, and only then is the plug-in
    // removed.
    GameTestFixture::TearDown();
    engine::Publisher::SetCurrent(nullptr);
    engine::AddressOpener::ClearRecorded();
    engine::Device::SetSystemLanguage("");
}

void PublisherFixture::InstallSim() {
    auto sim = std::make_unique<engine::PublisherSim>();
    // Ownership passes to Publisher on the next line; `_sim` only observes and is replaced with
    // each new plug-in.
    _sim = sim.get();
    engine::Publisher::SetCurrent(std::move(sim));
}

void PublisherFixture::Relaunch() {
    // The event system was built on the engine, so it goes first. Configuration and resources are
    // held outside the engine and are unloaded separately, or the next run would start with the
    // old ones.
    events.reset();
    engine.reset();
    GameConfig::Unload();
    Resources::UnloadAll();
    InstallSim();
    engine = std::make_unique<engine::Engine>();
    events = std::make_unique<engine::EventSystem>(*engine);
    AuthoredContent::Register(engine->Scenes());
    Loader::Startup();
}

void PublisherFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Publisher::Current().DeliverMessages();
        Tick();
    }
}

void PublisherFixture::OpenGameScreen() {
    GDManager::Instance()->tutorialShown = true;  // the first launch's tutorial has tests of its own
    engine->Scenes().LoadScene(GameScreen::kName);
    Frames(2);
}

ZelkManager& PublisherFixture::Zelk() const {
    EXPECT_NE(ZelkManager::instance, nullptr);
    return *ZelkManager::instance;
}

engine::Node* PublisherFixture::ConsentScreen() const {
    return ZelkManager::instance ? ZelkManager::instance->GDPRcanvas : nullptr;
}

void PublisherFixture::AcceptConsent() {
    Press(ConsentScreen(), "Accept");
    Frames();
}

engine::Node* PublisherFixture::Find(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (engine::Node* found = Find(root->GetChild(i), name)) return found;
    return nullptr;
}

void PublisherFixture::Press(engine::Node* root, const std::string& name) {
    ASSERT_NE(root, nullptr);
    // Inactive buttons are searched too, and the click is invoked directly, so nothing lying over
    // the button can block it.
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->GetNode()->Name() == name) {
            b->onClick.Invoke();
            return;
        }
    FAIL() << "no button " << name;
}

void PublisherFixture::CloseTopPopup() {
    // The key is only queued here; the frames that follow handle it and let the popup finish
    // closing.
    events->QueueBack();
    Frames(60);
}
