// The publisher bridge against a stand-in plug-in in a real JVM: the three calls the game
// makes, the two messages the plug-in sends back, and Java exceptions as logged errors.
#include "engine/platform/jni/JniPublisher.h"

#include <gmock/gmock.h>

#include "tests/engine/jni/JvmFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The class name is written with slashes, as FindClass expects it. The fixture's SetUp calls reset
// on this same class before each test, and the counts expected below start from there.
constexpr const char* kPlugin = "games/zelk/android/ZelkManager";

class JniPublisherTest : public JvmFixture {};

TEST_F(JniPublisherTest, CreatesThePluginOnceAndMakesItsCalls) {
    engine::JniPublisher publisher(Vm());
    // Constructing the publisher does not create the plug-in. That is a separate step, and the
    // calls to Java depend on it having succeeded.
    EXPECT_FALSE(publisher.HasPlugin());
    ASSERT_TRUE(publisher.CreatePlugin());
    EXPECT_TRUE(publisher.HasPlugin());
    EXPECT_EQ(StaticInt(kPlugin, "created"), 1);

    EXPECT_EQ(publisher.GetLocale(), "el_GR");
    EXPECT_EQ(StaticInt(kPlugin, "localeCalls"), 1);

    publisher.ShowInterstitial();
    publisher.ShowInterstitial();
    EXPECT_EQ(StaticInt(kPlugin, "interstitials"), 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(JniPublisherTest, MessagesFromAJavaThreadWaitForTheNextFrame) {
    engine::JniPublisher publisher(Vm());
    ASSERT_TRUE(publisher.CreatePlugin());
    std::vector<std::string> heard;
    // A receiver is registered under an object name and a method name, the pair by which the
    // plug-in addresses its messages. Both handlers write to one list, so the order of delivery
    // can be checked too.
    publisher.SetReceiver("ZelkManager", "ShowGDPRConsent", [&](const std::string& d) { heard.push_back("consent " + d); });
    publisher.SetReceiver("AdManager", "OnInterstitialLoaded", [&](const std::string& d) { heard.push_back("ad " + d); });

    CallStatic(kPlugin, "sendBothFromAnotherThread");
    EXPECT_TRUE(heard.empty()) << "nothing reaches the game from the Java thread itself";

    // Queued messages run their handlers here, on the thread that calls DeliverMessages and in the
    // order they came in. The queue is emptied by it, so the second call further down finds
    // nothing to deliver.
    publisher.DeliverMessages();
    EXPECT_THAT(heard, ElementsAre("consent {\"gdpr\":true}", "ad interstitial ready"));
    publisher.DeliverMessages();
    EXPECT_EQ(heard.size(), 2u) << "each message is delivered once";
}

TEST_F(JniPublisherTest, WithoutThePluginObjectNothingIsCalled) {
    // Has to be set before CreatePlugin, since the exception is thrown by the Java constructor.
    SetStaticBool(kPlugin, "failConstructor", true);
    engine::JniPublisher publisher(Vm());
    EXPECT_FALSE(publisher.CreatePlugin());
    EXPECT_FALSE(publisher.HasPlugin());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("IllegalStateException: plug-in not configured"));

    // Without a plug-in object the locale is nullopt, not an empty string, and the Java counters
    // stay at 0, which shows that the calls end on the native side.
    EXPECT_EQ(publisher.GetLocale(), std::nullopt);
    EXPECT_EQ(StaticInt(kPlugin, "localeCalls"), 0);
    publisher.ShowInterstitial();
    EXPECT_EQ(StaticInt(kPlugin, "interstitials"), 0);
}

TEST_F(JniPublisherTest, AJavaExceptionInACallIsLoggedAndTheNextCallWorks) {
    engine::JniPublisher publisher(Vm());
    ASSERT_TRUE(publisher.CreatePlugin());

    SetStaticBool(kPlugin, "failLocale", true);
    // The exception has to be cleared as well as logged: most JNI functions may not be called
    // while one is pending, and the very next line uses JNI again.
    EXPECT_EQ(publisher.GetLocale(), std::nullopt);
    SetStaticBool(kPlugin, "failInterstitial", true);
    // ShowInterstitial returns nothing, so the log is the only sign that it failed.
    publisher.ShowInterstitial();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("SecurityException: locale not allowed"));
    EXPECT_THAT(errors[1], HasSubstr("ShowInterstitial failed: java.lang.IllegalStateException: no advert loaded"));

    SetStaticBool(kPlugin, "failInterstitial", false);
    publisher.ShowInterstitial();
    // One, not two: the call that threw was not counted.
    EXPECT_EQ(StaticInt(kPlugin, "interstitials"), 1);
}

TEST_F(JniPublisherTest, AMessageAfterThePublisherIsGoneIsDropped) {
    {
        // The inner block destroys the publisher while the plug-in's class stays loaded in the
        // shared JVM, so Java can still send messages afterwards.
        engine::JniPublisher publisher(Vm());
        ASSERT_TRUE(publisher.CreatePlugin());
    }
    // No publisher to queue it: the plug-in's call returns and nothing breaks.
    CallStatic(kPlugin, "sendBothFromAnotherThread");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
