// The single-instance services and the development switches.
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/app/MyDef.h"
#include "game/app/MySingleton.h"
#include "game/app/MySingletonAsset.h"
#include "game/app/Resources.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Counts how often it is initialised and notes which instance a read from inside the
// initialisation gets. Both are static, so they outlive an engine and must be reset before each
// test.
class CountingService : public MySingleton<CountingService> {
public:
    static constexpr const char* TypeName = "CountingService";
    static inline int initializations = 0;
    static inline CountingService* seenInside = nullptr;

protected:
    // The base class goes first. The read of Instance() then happens while the first read is still
    // under way, and must neither start a second creation nor return null.
    void OnInitialized() override {
        MySingleton<CountingService>::OnInitialized();
        ++initializations;
        seenInside = Instance();
    }
};

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        CountingService::initializations = 0;
        CountingService::seenInside = nullptr;
    }
    // The test framework builds a new fixture for each test, so each one starts with an engine of
    // its own.
    engine::Engine engine;
};

TEST_F(Singletons, FirstReadCreatesOneInstanceInitialisedOnce) {
    CountingService* a = CountingService::Instance();
    CountingService* b = CountingService::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(CountingService::initializations, 1);
    EXPECT_EQ(CountingService::seenInside, a) << "a read from inside its initialisation finds the same instance";
    EXPECT_EQ(a->GetNode()->Name(), "CountingService");
}

// The component is placed by the screen before anything reads Instance(), which must then adopt it
// instead of creating another. Loading "B" replaces the screen it came from, yet the same pointer
// and a count of 1 must remain.
TEST_F(Singletons, ComponentAlreadyInAScreenBecomesTheInstanceAndSurvivesLoads) {
    engine.Scenes().Register("A", [](engine::Scene& s) { s.Root()->CreateChild("Holder")->AddComponent<CountingService>(); });
    engine.Scenes().Register("B", [](engine::Scene&) {});
    engine.Scenes().LoadScene("A");
    engine.Tick(1 / 60.f);
    CountingService* placed = engine.Scenes().FindObjectOfType<CountingService>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(CountingService::Instance(), placed);
    engine.Scenes().LoadScene("B");
    engine.Tick(1 / 60.f);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(CountingService::Instance(), placed);
    EXPECT_EQ(CountingService::initializations, 1);
}

TEST_F(Singletons, NoNewInstanceAfterTheServiceWasDestroyed) {
    CountingService* service = CountingService::Instance();
    service->GetNode()->Destroy();
    // The frame lets the destruction take effect. From then on a read gives null rather than a new
    // service, so callers that run late in a shutdown must expect null.
    engine.Tick(1 / 60.f);
    EXPECT_EQ(CountingService::Instance(), nullptr);
}

TEST_F(Singletons, ANewEngineRunStartsWithFreshServices) {
    CountingService* first = CountingService::Instance();
    first->GetNode()->Destroy();
    engine.Tick(1 / 60.f);
    {
        // The fixture's engine still exists here; constructing another one is enough to lift the
        // ban on new instances left by the destroyed service.
        engine::Engine second;
        EXPECT_NE(CountingService::Instance(), nullptr);
    }
}

struct SampleAsset : MySingletonAsset<SampleAsset> {
    static constexpr const char* TypeName = "SampleAsset";
    int initializations = 0;
    void OnInitialized() override { ++initializations; }
};

// The factory is registered before the first read, which loads the asset through it. The name it
// is registered under has to match ResourceFilePath(). The asset and the resources are released at
// the end so that neither stays behind for other tests.
TEST(ConfigurationAsset, LoadedFromResourcesAndInitialisedOnce) {
    Resources::Register<SampleAsset>("SampleAsset", [] { return std::make_shared<SampleAsset>(); });
    SampleAsset* asset = SampleAsset::Instance();
    EXPECT_EQ(SampleAsset::Instance(), asset);
    EXPECT_EQ(asset->initializations, 1);
    EXPECT_EQ(SampleAsset::ResourceFilePath(), "SampleAsset");
    EXPECT_EQ(SampleAsset::AssetConfigPath(), "Data");
    SampleAsset::Unload();
    Resources::UnloadAll();
}

// The expected values follow the kind of build, so the test holds in both. DBG(0) stays off even
// in a development build, and the two hash texts are checked by length alone.
TEST(DevelopmentSwitches, OnlyADevelopmentBuildTurnsThemOn) {
    const bool development = engine::Device::IsDevelopmentBuild();
    EXPECT_EQ(MyDef::DBG(1), development);
    EXPECT_FALSE(MyDef::DBG(0));
    EXPECT_EQ(MyDef::saveDataToJson(), development);
    EXPECT_EQ(MyDef::dontCheckHash(), development);
    EXPECT_FALSE(MyDef::ldb_showZeroScores());
    EXPECT_EQ(MyDef::saveHashPrefix().size(), 11u);
    EXPECT_EQ(MyDef::saveHashSuffix().size(), 8u);
}

}  // namespace
