// The publisher's message queue, the scripted plug-in, and which addresses the system opener
// takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AddressOpener.h"
#include "engine/platform/PublisherSim.h"
#include "tests/engine/platform/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TEST(PublisherTest, MessagesReachTheirReceiversInOrderAndUnknownOnesAreLogged) {
    engine::platform_test::LogCapture log;
    engine::PublisherSim sim;
    std::vector<std::string> heard;
    sim.SetReceiver("ZelkManager", "ShowGDPRConsent", [&](const std::string&) { heard.push_back("consent"); });
    sim.SetReceiver("AdManager", "OnInterstitialLoaded", [&](const std::string&) { heard.push_back("ready"); });
    // The receivers were set in the opposite order to the messages, so hearing "ready" before
    // "consent" shows that the queue's order counts. The message without a receiver comes first,
    // to show that it does not hold up those behind it.
    sim.Post({"Nobody", "Listens", ""});
    sim.SendInterstitialLoaded();
    sim.SendConsentRequest();
    // Posting only queues; receivers run inside DeliverMessages.
    EXPECT_TRUE(heard.empty());
    sim.DeliverMessages();
    EXPECT_THAT(heard, ElementsAre("ready", "consent"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("Nobody.Listens"));

    sim.RemoveReceiver("AdManager", "OnInterstitialLoaded");
    sim.SendInterstitialLoaded();
    sim.DeliverMessages();
    // Still the two from before: the removed receiver heard nothing of the second message.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(PublisherTest, TheSimulatedPluginShowsOnlyLoadedInterstitials) {
    engine::platform_test::LogCapture log;
    engine::PublisherSim sim;
    // Until CreatePlugin succeeds there is no plug-in to ask, so the locale is empty.
    EXPECT_EQ(sim.GetLocale(), std::nullopt);
    ASSERT_TRUE(sim.CreatePlugin());
    EXPECT_TRUE(sim.GetLocale().has_value());
    sim.ShowInterstitial();  // the one loaded at creation
    EXPECT_EQ(sim.InterstitialsShown(), 1);
    sim.ShowInterstitial();  // the next one is ready again at once
    EXPECT_EQ(sim.InterstitialsShown(), 2);
    // Two shows come with two requests in total; the interstitial that was ready at creation does
    // not make it three.
    EXPECT_EQ(sim.InterstitialsRequested(), 2);
}

TEST(AddressOpenerTest, OnlyWebStoreAndMailAddressesAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The scheme decides, whatever its case: http, https, mailto and market pass, while an address
    // without a scheme or with another one does not. A blank or control character rules out even
    // an https address.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=a.b&showAllReviews=true", true},
        {"HTTP://example.org/privacy.php", true},
        {"mailto:team%40example.org?subject=Testing%20feedback", true},
        {"market://details?id=a.b", true},
        {"", false},
        {"--help", false},                     // an option to the opener
        {"file:///etc/passwd", false},         // a local file
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},    // a blank: not one address
        {"https://example.org/\n--x", false},  // a control character
    };
    for (const Case& c : cases) EXPECT_EQ(engine::AddressOpener::IsOpenable(c.address), c.openable) << c.address;
}

TEST(AddressOpenerTest, RecordsInsteadOfOpeningAndRefusesLoudly) {
    engine::platform_test::LogCapture log;
    // The recording switch and the list belong to the class and outlive a single test, so the list
    // is emptied first, and again at the end to leave nothing for later tests.
    engine::AddressOpener::SetRecording(true);
    engine::AddressOpener::ClearRecorded();
    EXPECT_TRUE(engine::AddressOpener::Open("https://example.org/eula.php"));
    // A refused address returns false, is not recorded, and leaves the one error that the log is
    // checked for below.
    EXPECT_FALSE(engine::AddressOpener::Open("file:///tmp/x"));
    EXPECT_THAT(engine::AddressOpener::Recorded(), ElementsAre("https://example.org/eula.php"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("refused"));
    engine::AddressOpener::ClearRecorded();
}

}  // namespace
