// Sharing on the desktop (the clipboard, once the picture exists), the what's-new popup and
// its feedback address, and the development-only button that leads to it.
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Node.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/publisher/ShareManager.h"
#include "game/publisher/UpdateWhatsNewButton.h"
#include "game/publisher/WhatsNew.h"
#include "game/screens/WhatsNewPopup.h"
#include "tests/game/publisher/PublisherFixture.h"

using ::testing::HasSubstr;

namespace {

// Drives the share component, the what's-new popup and the development button on a freshly opened
// game screen. Results are read from state shared by the whole process: the clipboard, the
// recorded addresses and the version kept by GDManager. Components act over frames, so most tests
// let frames pass between the action and the check.
class ShareAndWhatsNewTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        OpenGameScreen();
        // The clipboard is static and outlives a test, so text left by an earlier one would spoil
        // the check that nothing has been shared yet.
        engine::Clipboard::SetText("");
    }
};

TEST_F(ShareAndWhatsNewTest, AShareWithoutAPictureGoesAtOnce) {
    auto* share = Game().GetNode()->AddComponent<ShareManager>();
    // With an empty picture path no frame is needed before the check. Text and link are joined by
    // a newline, and the last argument does not appear in the result.
    share->ShareToSocial("I won in 95 moves!", "https://example.org/fc", "", "FreeCell");
    EXPECT_EQ(engine::Clipboard::Text(), "I won in 95 moves!\nhttps://example.org/fc");
}

TEST_F(ShareAndWhatsNewTest, AShareWithAPictureWaitsUntilTheFileExists) {
    auto* share = Game().GetNode()->AddComponent<ShareManager>();
    const auto picture = dataDir / "Screenshots" / "win.png";
    share->ShareToSocial("Look", "https://example.org", picture.string(), "");
    Advance(1);
    EXPECT_EQ(engine::Clipboard::Text(), "") << "nothing is shared while the picture is missing";
    std::filesystem::create_directories(picture.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next frame looks for it.
    std::ofstream(picture) << "png";
    Frames(4);  // the next check, 0.05 s later
    EXPECT_EQ(engine::Clipboard::Text(), "Look\nhttps://example.org");
}

TEST_F(ShareAndWhatsNewTest, ThePopupShowsThisVersionsNotesAndRecordsItAsSeen) {
    // An older version is stored first, so finding 1.0.10 at the end proves that the popup wrote
    // it.
    GDManager::Instance()->appBuildVersion = "1.0.9";
    PopUp* popup = PopUp::ShowPopup(WhatsNewPopup::kResourceName);
    ASSERT_NE(popup, nullptr);
    Frames(30);
    auto* whatsNew = popup->GetNode()->GetComponent<WhatsNew>();
    ASSERT_NE(whatsNew, nullptr);
    // The version is spelled out here, in the last check and in the feedback subject below, so all
    // three change with the app's version.
    std::ifstream notes(FREECELL_SOURCE_CONTENT_DIR "/whatsnew/1.0.10.txt");
    const std::string expected((std::istreambuf_iterator<char>(notes)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as an empty string, which an empty popup would match.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(whatsNew->text->text(), expected);
    EXPECT_EQ(GDManager::Instance()->appBuildVersion, "1.0.10");
}

TEST_F(ShareAndWhatsNewTest, FeedbackGoesToTheMailAppWithTheAppAndVersionInTheSubject) {
    PopUp* popup = PopUp::ShowPopup(WhatsNewPopup::kResourceName);
    Frames(30);
    Press(popup->GetNode(), "Feedback");
    ASSERT_EQ(engine::AddressOpener::Recorded().size(), 1u);
    EXPECT_EQ(engine::AddressOpener::Recorded()[0],
              "mailto:feedback%40zelk.games?subject=Testing%20feedback%20for%20FreeCell%20(v1.0.10)");
}

TEST_F(ShareAndWhatsNewTest, TheWhatsNewButtonExistsOnlyInDevelopmentMode) {
    engine::Node* button = Game().GetNode()->CreateChild("WhatsNewButton");
    button->AddComponent<engine::Button>();
    button->CreateChild("Label")->AddComponent<engine::Text>();
    button->AddComponent<UpdateWhatsNewButton>();
    Frames();
    EXPECT_TRUE(button->IsDestroyed()) << "development mode is off in this configuration";
}

}  // namespace
