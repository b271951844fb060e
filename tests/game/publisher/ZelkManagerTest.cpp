// The publisher bridge across launches: the install date, the first launch, the consent
// screen and its answer, and the one growth of the bottom panel from the second launch on.
#include "game/publisher/ZelkManager.h"

#include <regex>

#include <gmock/gmock.h>

#include "engine/core/Node.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "tests/game/publisher/PublisherFixture.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;

namespace {

class ZelkManagerTest : public PublisherFixture {
protected:
    engine::KeyValueStore& Store() const { return engine::KeyValueStore::Shared(); }
};

TEST_F(ZelkManagerTest, TheFirstLaunchWritesTheInstallDateOnce) {
    OpenGameScreen();
    EXPECT_TRUE(Zelk().firstOpenEver);
    const std::string installed = Store().GetString(ZelkManager::INSTALL_DATE_KEY);
    EXPECT_TRUE(std::regex_match(installed, std::regex(R"(\d{4}-\d{2}-\d{2})"))) << installed;
    EXPECT_EQ(Sim().PluginsCreated(), 1);
    EXPECT_EQ(Sim().LocaleCalls(), 1);

    // A new game screen in the same run: still the first launch, one bridge, one plug-in.
    engine->Scenes().LoadScene("Game");
    Frames(2);
    EXPECT_TRUE(Zelk().firstOpenEver);
    EXPECT_EQ(engine->Scenes().FindObjectsOfType<ZelkManager>(true).size(), 1u);
    EXPECT_EQ(Sim().PluginsCreated(), 1);

    Relaunch();
    OpenGameScreen();
    EXPECT_FALSE(Zelk().firstOpenEver);
    EXPECT_EQ(Store().GetString(ZelkManager::INSTALL_DATE_KEY), installed);
}

TEST_F(ZelkManagerTest, TheBottomPanelGrowsFromTheSecondLaunchOn) {
    OpenGameScreen();
    Advance(1);
    const float firstLaunchHeight = Game().bottomPanel->minHeight();
    Relaunch();
    OpenGameScreen();
    Advance(1);
    EXPECT_FLOAT_EQ(Game().bottomPanel->minHeight(), firstLaunchHeight + 90);

    // The Auto button rises with the panel, clear of the buttons in it.
    GDManager::Instance()->autoCompleteEnabled = true;
    Game().ShowHideAutoCompleteButton(true);
    engine::Node* shown = Game().autoCompleteButton->GetNode();
    engine::TweenRegistry::Current().Complete(static_cast<const void*>(shown));  // the gift popup pauses its growth
    Frames();
    engine::Node* panel = Game().bottomPanel->GetNode();
    const engine::Rect autoButton = shown->WorldRect();
    ASSERT_GT(autoButton.height, 0);
    for (const char* name : {"Undo", "Hint", "Menu"}) {
        const engine::Rect button = panel->Find(name)->WorldRect();
        EXPECT_TRUE(autoButton.y >= button.y + button.height || autoButton.x >= button.x + button.width ||
                    button.x >= autoButton.x + autoButton.width)
            << "Auto covers " << name;
    }
}

TEST_F(ZelkManagerTest, WithoutAPluginTheBottomPanelNeverGrows) {
    OpenGameScreen();
    Advance(1);
    const float firstLaunchHeight = Game().bottomPanel->minHeight();
    Relaunch();
    engine::Publisher::SetCurrent(nullptr);  // the desktop's: no banner is ever shown
    OpenGameScreen();
    Advance(1);
    EXPECT_FLOAT_EQ(Game().bottomPanel->minHeight(), firstLaunchHeight);
}

TEST_F(ZelkManagerTest, ConsentIsAskedWhenThePluginAsksAndNeverOnceAccepted) {
    OpenGameScreen();  // the plug-in asks as soon as it is created
    engine::Node* screen = ConsentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Store().HasKey(ZelkManager::GDPR_CONSENT_KEY));

    // A second request while it is open shows no second screen.
    Sim().SendConsentRequest();
    Frames();
    EXPECT_EQ(ConsentScreen(), screen);

    // A real tap: the screen lies above the table and takes it.
    engine::Node* accept = Find(screen, "Accept");
    ASSERT_NE(accept, nullptr);
    Tap(CenterOf(accept));
    Frames();
    EXPECT_EQ(ConsentScreen(), nullptr);
    EXPECT_EQ(Store().GetInt(ZelkManager::GDPR_CONSENT_KEY), 1);

    Sim().SendConsentRequest();
    Frames();
    EXPECT_EQ(ConsentScreen(), nullptr);
    Relaunch();
    OpenGameScreen();
    EXPECT_EQ(ConsentScreen(), nullptr);
}

TEST_F(ZelkManagerTest, TheConsentScreenHoldsTheTableAndTheBackKey) {
    OpenGameScreen();
    Advance(2);  // dealt
    ASSERT_NE(ConsentScreen(), nullptr);
    int backKeysForTheScreen = 0;
    GDManager::Instance()->OnAndroidBackButtonPressed.Subscribe([&] { ++backKeysForTheScreen; });
    TapCard(EnabledCards().front());
    events->QueueBack();
    Advance(1);
    EXPECT_EQ(Game().Moves(), 0);
    EXPECT_EQ(backKeysForTheScreen, 0);
    EXPECT_NE(ConsentScreen(), nullptr);

    AcceptConsent();
    events->QueueBack();
    Frames();
    EXPECT_EQ(backKeysForTheScreen, 1) << "once accepted, the back key is the screen's again";
}

TEST_F(ZelkManagerTest, TheLinksOpenTheLicenceAndThePrivacyPolicy) {
    OpenGameScreen();
    Press(ConsentScreen(), "TermsOfService");
    Press(ConsentScreen(), "PrivacyPolicy");
    const auto& opened = engine::AddressOpener::Recorded();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_THAT(opened[0], EndsWith("/eula.php"));
    EXPECT_THAT(opened[1], EndsWith("/privacy.php"));
    EXPECT_NE(ConsentScreen(), nullptr) << "reading the terms is not accepting them";
}

}  // namespace
