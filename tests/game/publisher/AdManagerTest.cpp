// Interstitials: none at the start of the very first launch, one after the gift popup of every
// later launch however often the plug-in reports one ready, and one at the end of every game.
#include "game/publisher/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/play/GameManager.h"
#include "game/screens/PublisherServices.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

class AdManagerTest : public PublisherFixture {};

TEST_F(AdManagerTest, TheVeryFirstLaunchShowsNoOpeningInterstitial) {
    OpenGameScreen();  // the plug-in reports one ready at once
    Sim().SendInterstitialLoaded();
    Frames();
    EXPECT_EQ(Sim().InterstitialsRequested(), 0);
    EXPECT_FALSE(AdManager::instance->startInterstitialShown);
}

TEST_F(AdManagerTest, LaterLaunchesShowOneAfterTheGiftAndIgnoreLaterReports) {
    OpenGameScreen();
    AcceptConsent();
    Relaunch();
    OpenGameScreen();
    EXPECT_TRUE(AdManager::instance->startInterstitialShown);
    EXPECT_EQ(Sim().InterstitialsShown(), 0) << "the gift popup first";
    CloseTopPopup();
    EXPECT_EQ(Sim().InterstitialsShown(), 1);
    for (int i = 0; i < 3; ++i) Sim().SendInterstitialLoaded();
    Frames();
    EXPECT_EQ(Sim().InterstitialsRequested(), 1);
}

TEST_F(AdManagerTest, AReadyReportUnderTheConsentScreenWaitsForTheAcceptance) {
    OpenGameScreen();  // the first launch, closed without accepting
    Relaunch();
    OpenGameScreen();
    ASSERT_NE(ConsentScreen(), nullptr);
    EXPECT_FALSE(AdManager::instance->startInterstitialShown);
    EXPECT_EQ(Sim().InterstitialsRequested(), 0);
    Sim().SendInterstitialLoaded();
    Frames();
    AcceptConsent();
    EXPECT_TRUE(AdManager::instance->startInterstitialShown);
    CloseTopPopup();  // the gift
    EXPECT_EQ(Sim().InterstitialsRequested(), 1);
}

TEST_F(AdManagerTest, AReadyReportWithNoTableOpenWaitsForTheTable) {
    OpenGameScreen();
    AcceptConsent();
    Relaunch();
    // A second launch on a screen without the table.
    engine->Scenes().Register("Menu", [](engine::Scene& scene) { PublisherServices::Place(scene); });
    engine->Scenes().LoadScene("Menu");
    Frames(3);
    EXPECT_FALSE(AdManager::instance->startInterstitialShown);
    EXPECT_EQ(Sim().InterstitialsRequested(), 0);

    OpenGameScreen();
    CloseTopPopup();  // the gift
    EXPECT_EQ(Sim().InterstitialsShown(), 1);
    Sim().SendInterstitialLoaded();
    Frames();
    EXPECT_EQ(Sim().InterstitialsShown(), 1) << "one opening interstitial a run";
}

TEST_F(AdManagerTest, EveryFinishedGameAsksForAnInterstitial) {
    OpenGameScreen();  // the first launch: the end of a game is not limited by it
    Advance(2);
    Game().ShowGameFinishedPopup();
    Advance(GameManager::WIN_ANIMATION_DEF_DURATION + 1);  // the dance, then the game-over popup
    EXPECT_EQ(Sim().InterstitialsRequested(), 1);
    engine->Scenes().LoadScene("Game");
    Frames(2);
    Advance(2);
    Game().ShowGameFinishedPopup();
    Advance(GameManager::WIN_ANIMATION_DEF_DURATION + 1);
    EXPECT_EQ(Sim().InterstitialsRequested(), 2);
}

}  // namespace
